/*
 * Tests LocalizationManager, whose language, sources and change event are static and shared by the
 * whole process. The fixture resets it around each test, so every test begins with the built-in
 * text and English. From there the tests switch languages, look up terms, fill in parameters,
 * listen for the change and import over the first source.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"

using localization::LanguageSource;

namespace {

struct LocalizationTest : ::testing::Test {
    engine::World world;
    // Reset on both sides of a test, so that a language chosen or a text imported in one does not
    // reach the next.
    void SetUp() override { LocalizationManager::Reset(); }
    void TearDown() override { LocalizationManager::Reset(); }
};

}  // namespace

TEST_F(LocalizationTest, TheBuiltInFileGivesEnglishFirstAndKoreanByCode) {
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "en");
    EXPECT_EQ(LocalizationManager::GetTranslation("Common_OK"), "OK");
    EXPECT_EQ(LocalizationManager::GetTranslation("Loading_Tip"), "Preparing the kitchen, please wait");
    EXPECT_EQ(LocalizationManager::GetTranslation("Common_NetworkWait"), "Please wait…\nConnecting");
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("ko"));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Korean");
    EXPECT_EQ(LocalizationManager::GetTranslation("Common_OK"), "확인");
    // An unknown term gives an empty string, which looks the same as an empty translation; only
    // TryGetTranslation tells the two apart.
    EXPECT_EQ(LocalizationManager::GetTranslation("No_Such_Term"), "");
    EXPECT_FALSE(LocalizationManager::TryGetTranslation("No_Such_Term").has_value());
}

TEST_F(LocalizationTest, ParametersReplaceNamedPlaceholders) {
    EXPECT_EQ(LocalizationManager::GetTranslation("Loading_Version", {{"VERSION", "1.2"}}), "Version 1.2");
    // A placeholder without a parameter stays as it is written, and so does an opening "{[" that
    // is never closed.
    EXPECT_EQ(LocalizationManager::ApplyParameters("{[A]}-{[B]}-{[", {{"A", "x"}}), "x-{[B]}-{[");
}

TEST_F(LocalizationTest, LanguageChangeCallsLiveListenersInOrderAndDropsDestroyedOwners) {
    std::vector<std::string> calls;
    engine::GameObject* owner = engine::GameObject::Create("owner");
    auto& event = LocalizationManager::OnLocalizeEvent();
    event.Add([&] { calls.push_back("first:" + LocalizationManager::CurrentLanguage()); });
    // Naming an owner ties the listener to that object: it goes when the object is destroyed,
    // without a Remove.
    event.Add([&] { calls.push_back("owned"); }, owner);
    auto third = event.Add([&] { calls.push_back("third"); });

    LocalizationManager::SetCurrentLanguage("Korean");
    EXPECT_EQ(calls, (std::vector<std::string>{"first:Korean", "owned", "third"}));

    calls.clear();
    // "ko" is the code of the language already set by its name, so the comparison has to be made
    // on the language found, not on the text passed.
    LocalizationManager::SetCurrentLanguage("ko");  // no change, no event
    EXPECT_TRUE(calls.empty());

    engine::DestroyImmediate(owner);
    event.Remove(third);
    LocalizationManager::SetCurrentLanguage("en");
    EXPECT_EQ(calls, (std::vector<std::string>{"first:English"}));
    // Of three listeners, one went with its owner and one by its Id, which leaves one.
    EXPECT_EQ(event.count(), 1u);
}

TEST_F(LocalizationTest, AListenerRemovedDuringTheEventIsNotCalled) {
    auto& event = LocalizationManager::OnLocalizeEvent();
    int laterCalls = 0;
    // Declared before both listeners because the first captures it by reference. It is read only
    // when the event runs, and by then the second Add has filled it in.
    localization::LanguageChangedEvent::Id later = 0;
    event.Add([&] { event.Remove(later); });
    later = event.Add([&] { ++laterCalls; });
    LocalizationManager::SetCurrentLanguage("ko");
    EXPECT_EQ(laterCalls, 0);
}

TEST_F(LocalizationTest, UnknownLanguageIsRefused) {
    // The refusal is told by the return value, and the current language stays.
    EXPECT_FALSE(LocalizationManager::SetCurrentLanguage("fr"));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
}

TEST_F(LocalizationTest, ImportIntoTheFirstSourceThenRefreshBringsBackTheBuiltIn) {
    LocalizationManager::SetCurrentLanguage("ko");
    auto& first = LocalizationManager::Sources().front();
    // Replace leaves this source with a single term, so Common_Cancel turns empty below instead of
    // keeping its built-in text.
    ASSERT_FALSE(first.Import("Key,Korean [ko]\nCommon_OK,좋아요", LanguageSource::ImportMode::Replace));
    EXPECT_EQ(LocalizationManager::GetTranslation("Common_OK"), "좋아요");
    EXPECT_EQ(LocalizationManager::GetTranslation("Common_Cancel"), "");
    // Loads the built-in text again but keeps the chosen language, which is why the answer below
    // is Korean and not English.
    LocalizationManager::UpdateSources();
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Korean");
    EXPECT_EQ(LocalizationManager::GetTranslation("Common_Cancel"), "취소");
}
