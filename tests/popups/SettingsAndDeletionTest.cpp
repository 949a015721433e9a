// The settings popup, the deletion of local data and the support mail.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "content/versions/ClientVersion.h"
#include "core/helpers/Utility.h"
#include "core/sound/AudioManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SystemInfo.h"
#include "platform/widgets/Keyboard.h"
#include "refdata/SettingManager.h"
#include "tests/popups/PopupWorld.h"
#include "ui/screens/PanelPopupSetting2.h"
#include "ui/screens/PanelPopupWithdraw.h"
#include "ui/screens/PanelPopupWithdrawConfirm.h"
#include "ui/screens/SupportMail.h"
#include "ui/screens/WebLink.h"

namespace popups_test {
namespace {

namespace fs = std::filesystem;

// Checks that the settings popup stores volume and push choices, that the version line and support
// mail are built correctly, and that deleting local data clears the disk and stops later writes.
// Choices go through the popup's widgets and are read back from SettingManager, PlayerPrefs or the
// audio mixer, so a test covers the path from tap to stored value. The deletion test goes on using
// the stage, preferences and account after the wipe, because the process keeps running until the
// confirmation is dismissed.
class Settings : public PopupWorld {
protected:
    void SetUp() override {
        PopupWorld::SetUp();
        engine::Instantiate(engine::Template::Load("Managers/AudioManager").get());
    }
    // The quit flag is static and would otherwise carry over into the next test.
    void TearDown() override {
        Utility::IsApplicationQuit = false;
        PopupWorld::TearDown();
    }
    // Differs from Open in calling Init before the popup is played.
    PanelPopupSetting2* OpenSettings() {
        auto* popup = PrefabManager::Instance().Get<PanelPopupSetting2>();
        popup->Init();
        UIPopupPanelManager::PlayPopup(popup, false, UIPopupLevel::Bottom, true);
        return popup;
    }
};

TEST_F(Settings, TheStepButtonsKeepTheVolumeBetweenZeroAndOne) {
    struct Case {
        float start;
        bool up;
        float result;
    };
    // One step is 0.15, as 0.5 down to 0.35 shows. From 0.9 a step up would reach 1.05 and is held
    // at 1; from 0.1 a step down would reach -0.05 and is held at 0.
    for (const Case& c : {Case{0.9f, true, 1.0f}, Case{1.0f, true, 1.0f}, Case{0.1f, false, 0.0f}, Case{0.5f, false, 0.35f}}) {
        Singleton<SettingManager>::Instance().SetSoundBGValue(c.start);
        PanelPopupSetting2* popup = OpenSettings();
        Click(c.up ? popup->btnBGSoundUp : popup->btnBGSoundDown);
        EXPECT_FLOAT_EQ(Singleton<SettingManager>::Instance().SoundBGValue(), c.result) << c.start;
        // Closed so that the next case opens the popup with its own start value.
        popup->OutNow(false);
    }
}

TEST_F(Settings, TheMusicSliderStoresItsValueAndSetsTheMixer) {
    PanelPopupSetting2* popup = OpenSettings();
    popup->sliderBGSound->SetValue(0.5f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SoundBGValue", 1), 0.5f);
    float decibels = 0;
    AudioManager::Instance().audioMixer->GetFloat("BGM", decibels);
    // Half volume is -40 dB here; a plain 20 * log10(0.5) would give about -6.
    EXPECT_FLOAT_EQ(decibels, -40.0f);
}

TEST_F(Settings, ThePushSwitchesStoreAndShowTheirState) {
    PanelPopupSetting2* popup = OpenSettings();
    EXPECT_TRUE(Shown(popup->btnPushOn));
    Click(popup->btnPushOn);
    // The fallback is 1, so a switch that stored nothing would fail this check.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsPushOn", 1), 0);
    EXPECT_TRUE(Shown(popup->btnPushOff));
    EXPECT_FALSE(Shown(popup->btnPushOn));
    Click(popup->btnNightPushOn);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsNightPushOn", 1), 0);
}

TEST_F(Settings, TheVersionLineNamesServerBuildAssetsLanguageAndPlayer) {
    ClientVersion::CurrServer = ClientVersion::EServerGroupType::Release;
    ClientVersion::CurrABVersion = 45;
    ClientVersion::CurrLocalizationVersion = 7;
    AccountManager::Instance().PID(1001);
    EXPECT_EQ(PanelPopupSetting2::VersionText(), "Release." + ClientVersion::BuildVersionDetailString() + ".0.45_7_1001");
}

TEST_F(Settings, TheSupportMailIsEncodedAndConfiguredLinksOpenOnlyAsWebAddresses) {
    engine::SystemInfo::SetDeviceModel("Pixel 7");
    const std::string link = SupportMail::Link("77");
    EXPECT_EQ(link.rfind("mailto:support@whisk.invalid?subject=", 0), 0u) << link;
    // %5B and %5D are the encoded square brackets, and %20 below is a space. A raw space or a <br>
    // left in the link would mean that part of the text skipped the encoding.
    EXPECT_NE(link.find("%5BAOS%5D"), std::string::npos) << link;
    EXPECT_NE(link.find("%5BPixel%207%5D"), std::string::npos) << "the model in subject and body";
    EXPECT_EQ(link.find(' '), std::string::npos);
    EXPECT_EQ(link.find("<br>"), std::string::npos);
    // Other schemes are refused, and so are an empty text and a scheme with no host behind it. The
    // scheme's letter case does not matter, as the accepted HTTP address shows.
    for (const char* bad : {"", "javascript:alert(1)", "intent://x#Intent;end", "file:///data/x", "https://"})
        EXPECT_FALSE(WebLink::IsWebAddress(bad)) << bad;
    for (const char* good : {"https://whisk.invalid/terms/en", "HTTP://a.example"}) EXPECT_TRUE(WebLink::IsWebAddress(good));
    // Drops requests recorded earlier, so the empty list below speaks for this one call.
    android::AndroidBridge::Reset();
    EXPECT_FALSE(WebLink::OpenConfigured("intent://x"));
    EXPECT_TRUE(OpenedAddresses().empty());
}

TEST_F(Settings, DeletionNeedsTheSubmittedWordThenWipesEverythingAndNothingIsWrittenAgain) {
    engine::PlayerPrefs::SetInt("StageIndex", 1001);
    engine::PlayerPrefs::Save();
    // A coin change and a frame put a save on disk. Without existing data the checks after the
    // wipe would pass without proving anything, hence the assertion below.
    stage->IncreaseCoin(BigDecimal(1), true);
    Frames();
    const fs::path data = engine::Application::persistentDataPath();
    std::ofstream(data / "log.txt") << "cached record\n";
    fs::create_directories(data / "cache" / "versions");
    ASSERT_TRUE(fs::exists(data / "SaveData"));

    auto* withdraw = Open<PanelPopupWithdraw>();
    EXPECT_EQ(withdraw->input->value(), "DELETE") << "pre-filled with the confirmation word";
    // The pre-filled word alone does not enable deletion; the field has to be submitted, and with
    // exactly that word.
    EXPECT_FALSE(Shown(withdraw->btnEnableDelete));
    withdraw->input->SetValue("DELETE!");
    withdraw->input->Submit();
    EXPECT_FALSE(Shown(withdraw->btnEnableDelete));
    withdraw->input->SetValue("DELETE");
    // The field is selected first so that the injected key press reaches it.
    withdraw->input->OnSelect(true);
    engine::Input::InjectKeyPress(engine::KeyCode::Return);
    Frames(2);
    EXPECT_TRUE(Shown(withdraw->btnEnableDelete)) << "Return submits the field";

    Click(withdraw->btnEnableDelete);
    EXPECT_FALSE(Shown(withdraw));
    auto* confirm = PrefabManager::Instance().Get<PanelPopupWithdrawConfirm>();
    EXPECT_TRUE(Shown(confirm));
    // Checked with no frame in between: the tap itself has to finish the wipe.
    EXPECT_FALSE(fs::exists(data / "SaveData"));
    EXPECT_FALSE(fs::exists(data / "log.txt"));
    EXPECT_FALSE(fs::exists(data / "cache"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("StageIndex"));

    // The game is still running, so the stage, the preferences and the account each get a change
    // that would normally be saved.
    stage->IncreaseCoin(BigDecimal(5), true);
    engine::PlayerPrefs::SetString("LastPlayTime", "now");
    engine::PlayerPrefs::Save();
    AccountManager::Instance().IncreaseCash(5);
    Frames(3);
    EXPECT_FALSE(fs::exists(data / "SaveData")) << "no save written again in this run";
    // Preferences still work in memory after the wipe; just the file must stay without the new
    // key. A file that does not exist reads as empty text and passes too.
    EXPECT_EQ(engine::PlayerPrefs::GetString("LastPlayTime", ""), "now");
    std::ifstream prefs(data / engine::PlayerPrefs::FileName);
    const std::string stored((std::istreambuf_iterator<char>(prefs)), std::istreambuf_iterator<char>());
    EXPECT_EQ(stored.find("LastPlayTime"), std::string::npos) << stored;

    EXPECT_FALSE(engine::Application::quitRequested());
    confirm->OnBackButton();
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
}  // namespace popups_test
