/*
 * Checks how labels pick a font and a size when the language changes. A scene written as JSON
 * gives the font manager its sets, and each test switches languages through LocalizationManager
 * and reads the result from the label. The localization state is static, so the fixture resets it
 * before and after each test.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/widgets/Label.h"
#include "ui/widgets/FontChanger.h"
#include "ui/widgets/FontManager.h"

using engine::Json;

namespace {

// A font manager with English (factor 1.25 or 0.5), Korean (factor 1.3, and a second, later
// Korean set that must be ignored) and a default set.
struct Fonts : ::testing::Test {
    engine::World world;
    // Owned by the world's scene, and dangling once a test destroys its game object.
    FontManager* manager = nullptr;

    void SetUp() override {
        LocalizationManager::Reset();
        world.LoadSceneFromJson("fonts", Json::parse(R"({"objects": [{"name": "Fonts", "components": [{"type": "FontManager",
            "listLanguageData": [
              {"language": "English", "listFontData": [{"fontSize": 1.25, "font": "en-a"}, {"fontSize": 0.5, "font": "en-b"}]},
              {"language": "Korean", "listFontData": [{"fontSize": 1.3, "font": "ko-a"}]},
              {"language": "Korean", "listFontData": [{"fontSize": 3, "font": "ko-wrong"}]}],
            "defaultData": {"listFontData": [{"fontSize": 1, "font": "default"}]}}]}]})"),
                                engine::LoadSceneMode::Single);
        manager = &FontManager::Instance();
    }
    void TearDown() override { LocalizationManager::Reset(); }

    widgets::Label* MakeLabel(int size, int englishIndex = 0) {
        engine::GameObject* go = engine::GameObject::Create("Label");
        auto* label = go->AddComponent<widgets::Label>();
        label->SetFontSize(size);
        // Factors apply to this design size, not to the size shown, so the helper sets both to the
        // same value.
        label->m_originalFontSize = size;
        label->SetFontIndex("English", englishIndex);
        // The changer does its first work when it starts, so tests run one frame before they look
        // at the label. The English index is already set by then.
        go->AddComponent<FontChanger>();
        return label;
    }
};

}  // namespace

TEST_F(Fonts, LabelsTakeTheirChoiceOnEveryLanguageChange) {
    widgets::Label* label = MakeLabel(24);
    world.RunFrames(1);  // the changer starts: before any change the default set applies
    EXPECT_EQ(label->trueTypeFont, "default");
    EXPECT_EQ(label->fontSize, 24);
    // MakeLabel sets only the English entry. The two Korean sets share one key, which makes two
    // entries and not three.
    EXPECT_EQ(label->dicFontIndex.size(), 2u);  // Korean was added with index 0

    LocalizationManager::SetCurrentLanguage("ko");
    EXPECT_EQ(label->trueTypeFont, "ko-a");  // the first Korean set wins
    EXPECT_EQ(label->fontSize, 32);          // 24 x 1.3 = 31.2, rounded up
    LocalizationManager::SetCurrentLanguage("en");
    EXPECT_EQ(label->trueTypeFont, "en-a");
    // 24 x 1.25 = 30, taken from the design size. Starting from the Korean 32 would give 40.
    EXPECT_EQ(label->fontSize, 30);
}

TEST_F(Fonts, TheDesignSizeIsNeverOverwritten) {
    widgets::Label* label = MakeLabel(20, 1);
    world.RunFrames(1);
    LocalizationManager::SetCurrentLanguage("ko");
    LocalizationManager::SetCurrentLanguage("en");
    // 20 x 0.5 = 10. Scaling the Korean size of 26 instead would give 13.
    EXPECT_EQ(label->fontSize, 10);
    label->SetFontIndex("English", 0);
    LocalizationManager::SetCurrentLanguage("ko");
    LocalizationManager::SetCurrentLanguage("en");
    // Index 0 now selects factor 1.25, and 20 x 1.25 = 25 shows that the earlier 10 did not
    // replace the design size.
    EXPECT_EQ(label->fontSize, 25);
}

TEST_F(Fonts, ALanguageWithoutASetOrAnIndexOutsideItTakesTheDefaultChoice) {
    // French becomes a language with translations but without a font set.
    LocalizationManager::SetTranslations("fr", {{"Common_OK", "OK"}});
    widgets::Label* label = MakeLabel(24, 7);
    world.RunFrames(1);
    // Korean first puts "ko-a" on the label, so finding "default" afterwards shows that the
    // fallback replaced a font and did not just leave one alone.
    LocalizationManager::SetCurrentLanguage("ko");
    LocalizationManager::SetCurrentLanguage("en");  // index 7 is outside the English set
    EXPECT_EQ(label->trueTypeFont, "default");
    LocalizationManager::SetCurrentLanguage("fr");
    EXPECT_EQ(label->trueTypeFont, "default");
    // A negative index also gives the default choice, not a null or an out-of-range read.
    EXPECT_EQ(manager->GetFontData(-1)->font, "default");
}

TEST_F(Fonts, DestroyedLabelsAndManagersLeaveTheEvent) {
    widgets::Label* label = MakeLabel(24);
    world.RunFrames(1);
    // Counted after the frame, when the label's changer and the manager are both listening. Each
    // destruction below must take away exactly one listener.
    const size_t listeners = LocalizationManager::OnLocalizeEvent().count();
    engine::DestroyImmediate(&label->gameObject());
    EXPECT_EQ(LocalizationManager::OnLocalizeEvent().count(), listeners - 1);
    engine::DestroyImmediate(&manager->gameObject());
    EXPECT_EQ(LocalizationManager::OnLocalizeEvent().count(), listeners - 2);
    LocalizationManager::SetCurrentLanguage("ko");  // nothing left to call
}

TEST_F(Fonts, RegisteredLabelsFollowTheManager) {
    engine::GameObject* go = engine::GameObject::Create("Registered");
    auto* label = go->AddComponent<widgets::Label>();
    label->SetFontIndex("Korean", 0);
    manager->AddLabel(label);
    // Adding the same label twice must give the same font and size as adding it once.
    manager->AddLabel(label);
    EXPECT_EQ(label->trueTypeFont, "default");
    LocalizationManager::SetCurrentLanguage("ko");
    EXPECT_EQ(label->trueTypeFont, "ko-a");
    EXPECT_EQ(label->fontSize, 21);  // the designed 16 x 1.3, rounded up
}
