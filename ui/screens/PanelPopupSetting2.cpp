/*
 * Puts the stored settings into the popup's controls and writes each change back. The buttons
 * share one click handler that compares the pressed object with the button fields, while each
 * slider has a change handler of its own. A step button just moves its slider and leaves storing
 * and applying the volume to that change handler. Handlers are attached on the first opening,
 * whereas volumes and switches are loaded by Init, which the opening itself does not call.
 */
#include "ui/screens/PanelPopupSetting2.h"

#include "content/versions/ClientVersion.h"
#include "core/helpers/GameObjectUtility.h"
#include "core/helpers/Utility.h"
#include "core/singletons/Singleton.h"
#include "core/sound/AudioManager.h"
#include "online/services/AccountManager.h"
#include "online/services/GDPRManager.h"
#include "refdata/SettingManager.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanelManager.h"
#include "ui/screens/FlyEffects.h"
#include "ui/screens/PanelPopupWithdraw.h"
#include "ui/screens/SupportMail.h"
#include "ui/screens/WebLink.h"

namespace {
SettingManager& Settings() { return Singleton<SettingManager>::Instance(); }
}  // namespace

std::string PanelPopupSetting2::VersionText() {
    return Utility::SafeStringFormat("{0}.{1}.{2}.{3}_{4}_{5}",
                                     std::string(YARQ::WebEngine::NetworkCommon::ToString(ClientVersion::CurrServer)),
                                     ClientVersion::BuildVersionDetailString(), 0, ClientVersion::CurrABVersion,
                                     ClientVersion::CurrLocalizationVersion, AccountManager::Instance().PID());
}

// Before the first opening SetUp has not attached the sliders' change handlers, so loading just
// moves them. On later calls those handlers are in place and may store the loaded value again.
void PanelPopupSetting2::Init() {
    if (widgets::Slider* slider = sliderBGSound.get()) slider->SetValue(Settings().SoundBGValue());
    if (widgets::Slider* slider = sliderFXSound.get()) slider->SetValue(Settings().SoundFXValue());
    UpdatePushSetting();
}

// Each switch is a pair of objects of which one is shown, according to the stored setting. The
// night switch follows its own setting and is not tied to the general one.
void PanelPopupSetting2::UpdatePushSetting() {
    const bool push = Settings().IsPushOn(), night = Settings().IsNightPushOn();
    GameObjectUtility::SafeSetActive(btnPushOn, push);
    GameObjectUtility::SafeSetActive(btnPushOff, !push);
    GameObjectUtility::SafeSetActive(btnNightPushOn, night);
    GameObjectUtility::SafeSetActive(btnNightPushOff, !night);
}

void PanelPopupSetting2::OnIn(bool) {
    FlyEffects::Hold(this);
    if (!m_isSetUp) SetUp();
}

void PanelPopupSetting2::OnOut(bool) { FlyEffects::Release(this); }

void PanelPopupSetting2::SetUp() {
    // Keeps later openings from attaching the handlers and writing the version line again.
    m_isSetUp = true;
    for (const auto& button : {btnClose, btnBack, btnPushOn, btnPushOff, btnNightPushOn, btnNightPushOff, btnBGSoundUp,
                               btnBGSoundDown, btnFXSoundUp, btnFXSoundDown, btnZenDesk, btnTermsOfUse,
                               btnPrivacyPolicy, btnDelete})
        GameObjectUtility::SafeSetClickEvent(button.get(), {this, [this](engine::GameObject* go) { OnClick(go); }});
    // Assigning replaces the slider's whole handler list, so a handler set there before is gone.
    // The panel is passed as the function's owner.
    if (widgets::Slider* slider = sliderBGSound.get())
        slider->onChange = {engine::OwnedFunction<void()>(this, [this] { OnChangeBGSoundSlider(); })};
    if (widgets::Slider* slider = sliderFXSound.get())
        slider->onChange = {engine::OwnedFunction<void()>(this, [this] { OnChangeFXSoundSlider(); })};
    GameObjectUtility::SafeText(labelVersion.get(), VersionText());
}

void PanelPopupSetting2::OnClick(engine::GameObject* button) {
    if (button == btnClose.get() || button == btnBack.get()) {
        OnBackButton();
    } else if (button == btnPushOn.get() || button == btnPushOff.get()) {
        // The visible button shows the present state, so pressing it asks for the opposite: a
        // press on btnPushOff stores true, a press on btnPushOn stores false. The night switch
        // works the same way. The buttons are redrawn from the stored value afterwards.
        Settings().SetIsPushOn(button == btnPushOff.get());
        UpdatePushSetting();
    } else if (button == btnNightPushOn.get() || button == btnNightPushOff.get()) {
        Settings().SetIsNightPushOn(button == btnNightPushOff.get());
        UpdatePushSetting();
    } else if (button == btnBGSoundUp.get() || button == btnBGSoundDown.get()) {
        Step(sliderBGSound.get(), button == btnBGSoundUp.get() ? VolumeStep : -VolumeStep);
    } else if (button == btnFXSoundUp.get() || button == btnFXSoundDown.get()) {
        Step(sliderFXSound.get(), button == btnFXSoundUp.get() ? VolumeStep : -VolumeStep);
    } else if (button == btnZenDesk.get()) {
        SupportMail::Open(std::to_string(AccountManager::Instance().PID()));
    } else if (button == btnTermsOfUse.get()) {
        WebLink::OpenConfigured(GDPRManager::Instance().GetTOSHtml());
    } else if (button == btnPrivacyPolicy.get()) {
        WebLink::OpenConfigured(GDPRManager::Instance().GetPPHtml());
    } else if (button == btnDelete.get()) {
        if (PanelPopupWithdraw* withdraw = PrefabManager::Instance().Get<PanelPopupWithdraw>())
            UIPopupPanelManager::PlayPopup(withdraw, false, UIPopupLevel::Bottom, true);
    }
}

// From 0.5 an up press asks for 0.65 and a down press for 0.35. The sum is not limited here: at
// 0.95 an up press asks for 1.10, and the range is left to the slider.
void PanelPopupSetting2::Step(widgets::Slider* slider, float delta) {
    if (slider) slider->SetValue(slider->value() + delta);
}

void PanelPopupSetting2::OnChangeBGSoundSlider() {
    if (!sliderBGSound) return;
    Settings().SetSoundBGValue(sliderBGSound->value());
    // The volume is read back from the settings instead of from the slider, so what is played is
    // what the settings hold after storing.
    AudioManager::Instance().SetBGMVoulme(Settings().SoundBGValue());
}

void PanelPopupSetting2::OnChangeFXSoundSlider() {
    if (!sliderFXSound) return;
    Settings().SetSoundFXValue(sliderFXSound->value());
    AudioManager::Instance().SetEffectVoulme(Settings().SoundFXValue());
}

// The close button, the back button in the popup and the framework's back call all end here.
void PanelPopupSetting2::OnBackButton() { OutNow(false); }
