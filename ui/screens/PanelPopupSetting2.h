#pragma once
#include <string>

#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "ui/framework/UIPopupPanel.h"

// The settings popup: music and effect volumes (sliders with 0.15 step buttons), the push and
// night-push switches, the version line, the support mail, the terms and privacy documents,
// and the way to the deletion of local data. Every change is stored at once.
class PanelPopupSetting2 : public UIPopupPanel {
public:
    static constexpr float VolumeStep = 0.15f;

    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::GameObject> btnBack;
    engine::Ref<engine::GameObject> btnPushOn;
    engine::Ref<engine::GameObject> btnPushOff;
    engine::Ref<engine::GameObject> btnNightPushOn;
    engine::Ref<engine::GameObject> btnNightPushOff;
    engine::Ref<widgets::Slider> sliderBGSound;
    engine::Ref<engine::GameObject> btnBGSoundUp;
    engine::Ref<engine::GameObject> btnBGSoundDown;
    engine::Ref<widgets::Slider> sliderFXSound;
    engine::Ref<engine::GameObject> btnFXSoundUp;
    engine::Ref<engine::GameObject> btnFXSoundDown;
    engine::Ref<widgets::Label> labelVersion;
    engine::Ref<engine::GameObject> btnZenDesk;
    engine::Ref<engine::GameObject> btnTermsOfUse;
    engine::Ref<engine::GameObject> btnPrivacyPolicy;
    engine::Ref<engine::GameObject> btnDelete;

    template <class P = PanelPopupSetting2>
    static constexpr auto Fields() {
        return engine::FieldList(
            UIPopupPanel::Fields<P>(), engine::F("btnClose", &P::btnClose), engine::F("btnBack", &P::btnBack),
            engine::F("btnPushOn", &P::btnPushOn), engine::F("btnPushOff", &P::btnPushOff),
            engine::F("btnNightPushOn", &P::btnNightPushOn), engine::F("btnNightPushOff", &P::btnNightPushOff),
            engine::F("sliderBGSound", &P::sliderBGSound), engine::F("btnBGSoundUp", &P::btnBGSoundUp),
            engine::F("btnBGSoundDown", &P::btnBGSoundDown), engine::F("sliderFXSound", &P::sliderFXSound),
            engine::F("btnFXSoundUp", &P::btnFXSoundUp), engine::F("btnFXSoundDown", &P::btnFXSoundDown),
            engine::F("labelVersion", &P::labelVersion), engine::F("btnZenDesk", &P::btnZenDesk),
            engine::F("btnTermsOfUse", &P::btnTermsOfUse), engine::F("btnPrivacyPolicy", &P::btnPrivacyPolicy),
            engine::F("btnDelete", &P::btnDelete));
    }

    // The version line: server group, build detail, 0, asset-list version, localisation
    // version and player ID.
    static std::string VersionText();

    // Loads the stored settings into the controls; called before every opening.
    void Init();
    void UpdatePushSetting();
    void OnChangeBGSoundSlider();
    void OnChangeFXSoundSlider();
    void OnBackButton() override;

protected:
    void OnIn(bool isFirstCall) override;
    void OnOut(bool isCloseAll) override;

private:
    void SetUp();
    void OnClick(engine::GameObject* button);
    static void Step(widgets::Slider* slider, float delta);

    bool m_isSetUp = false;
};
