/*
 * Checks how the factory makes panels from JSON templates, keeps them, and reports templates that
 * are missing or lack the wanted class. Get builds a panel on the first request and hands back the
 * same object later; a failed request leaves nothing behind, so it can be repeated. The last test
 * covers the camera the factory works under and the notch offset it shares with PlayerPrefs.
 */
#include "platform/engine/LogCapture.h"
#include "platform/engine/PlayerPrefs.h"
#include "support/TestComponent.h"
#include "tests/uiframework/FrameworkFixture.h"

namespace {

// Shares just its base with RecordingPanel, so a RecordingPanel cannot satisfy a request for it.
struct OtherPanel : UIPopupPanel {};

struct Factory : FrameworkFixture {};

}  // namespace

WHISK_TEST_COMPONENT(OtherPanel, UIPopupPanel);

TEST_F(Factory, MakesEachPanelOnceInactiveUnderTheUiCamera) {
    RecordingPanel* first = factory->Get<RecordingPanel>("A");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->_activeSelf());
    EXPECT_EQ(first->transform().parent(), factory->tranUI2DCamear.get());
    EXPECT_EQ(first->transform().localPosition(), engine::Vector3::zero());
    EXPECT_EQ(first->transform().localScale(), engine::Vector3::one());
    resources.Write("resources/UI/Prefabs/A.json", "broken");  // a second call never reads it
    EXPECT_EQ(factory->Get<RecordingPanel>("A"), first);
}

TEST_F(Factory, AMissingTemplateGivesNothingAndAClearErrorThenWorksOnceItExists) {
    engine::LogCapture log;
    EXPECT_EQ(factory->Get<RecordingPanel>("Late"), nullptr);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "UI/Prefabs/Late"));
    // The failed first call is not remembered, so writing the template now is enough.
    WriteTemplate("Late", PanelTemplate("Late"));
    EXPECT_NE(factory->Get<RecordingPanel>("Late"), nullptr);
}

TEST_F(Factory, ANameOfAnotherClassGivesNothingAndKeepsThePanel) {
    RecordingPanel* a = factory->Get<RecordingPanel>("A");
    EXPECT_EQ(factory->Get<OtherPanel>("A"), nullptr);
    EXPECT_EQ(factory->Get<RecordingPanel>("A"), a);
    engine::LogCapture log;
    // B has not been made yet, so its template is copied before the class is found missing. If
    // that copy stayed, the search below would find two RecordingPanels.
    EXPECT_EQ(factory->Get<OtherPanel>("B"), nullptr);  // the template has no OtherPanel
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "has no OtherPanel"));
    EXPECT_EQ(engine::FindObjectsOfType<RecordingPanel>(true).size(), 1u);  // the copy is gone
}

TEST_F(Factory, ExpectedPanelsWithoutATemplateAreReportedAtStart) {
    PrefabManager::ExpectTemplate("PanelNowhere");
    engine::LogCapture log;
    const std::vector<std::string> missing = PrefabManager::CheckTemplates();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "PanelNowhere"), missing.end());
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "PanelNowhere"));
}

TEST_F(Factory, APresetCameraIsKeptAndTheNotchOffsetIsReadOnce) {
    EXPECT_EQ(factory->UI2DCamera.get(), engine::GameObject::Find("Camera")->GetComponent<widgets::Camera>());
    engine::PlayerPrefs::SetFloat(PrefabManager::PLAYERPREFS_NOTCH_OFFSET, 12);
    EXPECT_EQ(factory->NotchOffset(), 12);
    // The 12 was kept at the first read, so this change goes unseen; SetNotchOffset updates both
    // the kept value and the stored one.
    engine::PlayerPrefs::SetFloat(PrefabManager::PLAYERPREFS_NOTCH_OFFSET, 3);
    EXPECT_EQ(factory->NotchOffset(), 12);
    factory->SetNotchOffset(7);
    EXPECT_EQ(factory->NotchOffset(), 7);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat(PrefabManager::PLAYERPREFS_NOTCH_OFFSET), 7);

    engine::GameObject* other = engine::GameObject::Create("OtherCamera");
    auto* preset = other->AddComponent<widgets::Camera>();
    factory->UI2DCamera = preset;
    // Init takes the transform from the camera already set.
    factory->Init();
    EXPECT_EQ(factory->tranUI2DCamear.get(), &other->transform());
}
