/*
 * Checks the text helpers for numbers, durations and dates, the localisation lookup with its
 * language-change callbacks, and the copying and JSON conversion of records. The text tests
 * install terms that print their own name and arguments, so an expected string such as "DH:3,5"
 * proves both the chosen term and the values passed to it. Translations, current language,
 * cultures and callback registrations are static state: the fixture sets the first three again
 * before each test, while the registry tests take out the callbacks they put in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/formatting/LocalizeUtility.h"
#include "core/helpers/UIUtility.h"
#include "core/helpers/Utility.h"
#include "core/helpers/UtilityFields.h"
#include "core/helpers/UtilityJson.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"

using engine::DateTime;
using engine::TimeSpan;

namespace {

// Each term shows its name and its arguments, so a test sees which term was chosen.
const std::map<std::string, std::string> kTerms = {
    {"Number", "N:{0}"},
    {"NumberK", "K:{0}"},
    {"NumberM", "M:{0}"},
    {"NumberM_BelowDecimalPoint", "Mb:{0:0.0}"},
    {"NumberB", "B:{0}"},
    {"SDK_TimeDay", "Day"},
    {"SDK_TimeDays", "Days:{0}"},
    {"SDK_TimeDH", "DH:{0},{1}"},
    {"SDK_TimeD", "D:{0}"},
    {"SDK_TimeHM", "HM:{0},{1}"},
    {"SDK_TimeH", "H:{0}"},
    {"SDK_TimeMS", "MS:{0},{1}"},
    {"SDK_TimeM", "M:{0}"},
    {"SDK_TimeS", "S:{0}"},
    {"SDK_FewSecondsAgo", "secs"},
    {"SDK_AMinutesAgo", "a min"},
    {"SDK_FewMinutesAgo", "{0} mins"},
    {"SDK_AnHourAgo", "an hour"},
    {"SDK_FewHoursAgo", "{0} hours"},
    {"SDK_ADayAgo", "a day"},
    {"SDK_FewDaysAgo", "{0} days"},
    {"SDK_AMonthAgo", "a month"},
    {"SDK_FewMonthAgo", "{0} months"},
    {"SDK_AYearAgo", "a year"},
    {"SDK_FewYearsAgo", "{0} years"},
    {"Broken", "{1}"},
};

// Gives each test the same terms, language and cultures, whatever the test before it changed.
class UIUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalizationManager::SetTranslations("en", kTerms);
        LocalizationManager::SetCurrentLanguage("en");
        UIUtility::SetCultureInfo(CultureInfo::Get("en-US"));
        // This current culture is separate from the one UIUtility holds, so both are set.
        CultureInfo::SetCurrent("en-US");
    }
};

TEST_F(UIUtilityTest, NumberCultureComesFromTheLanguageOnce) {
    // Only UIUtility's own culture changes here while the current one stays en-US, so the German
    // separators below show which of the two GetNumberChange follows.
    UIUtility::SetCultureInfo(CultureInfo::Get("de-DE"));
    EXPECT_EQ(UIUtility::GetNumberChange(1234567), "1.234.567");
    EXPECT_EQ(UIUtility::GetNumberChange(0.5), "0,5");
    // Values that are not finite have no digits to show and give "0".
    EXPECT_EQ(UIUtility::GetNumberChange(std::nan(""), ""), "0");
    EXPECT_EQ(UIUtility::GetNumberChange(-HUGE_VAL), "0");
    EXPECT_EQ(UIUtility::GetNumberChange(2.345f, "F2"), "2,35");
}

TEST_F(UIUtilityTest, ShortNumbersWithUnitLetters) {
    // The unit is chosen before rounding: 999999999 is below a billion, so it is shown in
    // millions, and 999.999999 rounds to 1000M. At most two decimals are kept and trailing zeros
    // dropped, so 1234 gives 1.23K and 1005 gives 1K. Negative numbers get no unit.
    const struct {
        int64_t num;
        const char* text;
    } cases[] = {
        {999, "999"},     {1000, "1K"},        {1234, "1.23K"},  {1005, "1K"},
        {1500000, "1.5M"}, {1999999, "2M"},    {2000000000, "2B"}, {-5000, "-5,000"},
        {999999999, "1000M"},
    };
    for (const auto& c : cases) EXPECT_EQ(UIUtility::NumToString(c.num), c.text) << c.num;
    // The second argument limits the number of digits: with 3, anything larger shows as 999. The
    // flag turns group separators on.
    EXPECT_EQ(UIUtility::NumToString(int64_t{123456}, 3, true), "999");
    EXPECT_EQ(UIUtility::NumToString(int32_t{123456}, 9, true), "123,456");
    EXPECT_EQ(UIUtility::NumToString(int32_t{123456}, 9, false), "123456");
    // With no digits allowed the largest number left is 0.
    EXPECT_EQ(UIUtility::NumToString(int32_t{5}, 0, false), "0");
    EXPECT_EQ(UIUtility::GetSortName(5, false), "0000000005");
    // The descending form subtracts from ten nines: 9999999999 - 5 = 9999999994. Both forms have
    // ten digits here, so comparing them as text orders them as numbers, larger ones first in this
    // form.
    EXPECT_EQ(UIUtility::GetSortName(5, true), "9999999994");
}

TEST_F(UIUtilityTest, LocalisedShortNumbers) {
    // The thousands term starts at 10000 here, not at 1000 as in NumToString, so 9999 is still
    // written in full.
    EXPECT_EQ(UIUtility::NumberToString(9999.0f, false, false), "N:9999");
    EXPECT_EQ(UIUtility::NumberToString(10000.0f, true, false), "K:10");
    EXPECT_EQ(UIUtility::NumberToString(12500.0f, false, false), "K:12.5");
    // The last flag picks the separate millions term, which carries its own one-decimal format.
    EXPECT_EQ(UIUtility::NumberToString(2500000.0f, false, true), "Mb:2.5");
    EXPECT_EQ(UIUtility::NumberToString(int64_t{3'000'000'000}), "B:3");
}

TEST_F(UIUtilityTest, DurationTexts) {
    // With the flag true, a span of a day or more shows days only; with false the hours are added.
    // Exactly one day has a singular term without a number.
    EXPECT_EQ(UIUtility::GetTimeString(TimeSpan(1, 0, 0, 0), true), "Day");
    EXPECT_EQ(UIUtility::GetTimeString(TimeSpan(3, 5, 0, 0), true), "Days:3");
    EXPECT_EQ(UIUtility::GetTimeString(TimeSpan(3, 5, 0, 0), false), "DH:3,5");
    // The seconds are dropped once there are hours: 2 h 0 min 7 s gives the hours term alone.
    EXPECT_EQ(UIUtility::GetTimeString(TimeSpan(0, 2, 0, 7), false), "H:2");
    EXPECT_EQ(UIUtility::GetTimeString(TimeSpan(0, 0, 4, 7), false), "MS:4,7");
    EXPECT_EQ(UIUtility::GetTimeString(86400.0, true), "Day");
    // 129600 seconds are 1.5 days. The number is cut to 1, but the span is not exactly one day, so
    // the plural term is used.
    EXPECT_EQ(UIUtility::GetTimeString(129600.0, true), "Days:1");
    EXPECT_EQ(UIUtility::GetTimeString(129600.0, false), "DH:1,12");
    EXPECT_EQ(UIUtility::GetTimeString(3600.0, false), "H:1");
    EXPECT_EQ(UIUtility::GetTimeString(3660.0, false), "HM:1,1");
    EXPECT_EQ(UIUtility::GetTimeString(120.0, false), "M:2");
    // Fractions of a second are cut, not rounded, so 59.9 never shows as 60.
    EXPECT_EQ(UIUtility::GetTimeString(59.9, false), "S:59");
    // 3723456 ms are 1 h 2 min 3.456 s; the text has no place for hours, so the hour is left out.
    EXPECT_EQ(UIUtility::GetTimeStringMS(3'723'456), "02:03.456");
}

TEST_F(UIUtilityTest, ElapsedTexts) {
    // A negative time counts as a few seconds. Exactly 60 seconds take the singular term, but 90
    // take the plural one with 90 / 60 cut to 1. Months and years are wider: 45 days are still "a
    // month" and 400 days "a year".
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {-5, "secs"},          {59, "secs"},          {60, "a min"},          {90, "1 mins"},
        {3600, "an hour"},     {7200, "2 hours"},     {86400, "a day"},       {5 * 86400.0, "5 days"},
        {45 * 86400.0, "a month"}, {90 * 86400.0, "3 months"}, {400 * 86400.0, "a year"}, {800 * 86400.0, "2 years"},
    };
    for (const auto& c : cases) EXPECT_EQ(UIUtility::GetTimeStringAgo(c.seconds), c.text) << c.seconds;
}

TEST_F(UIUtilityTest, DateWindows) {
    const DateTime start(2024, 1, 1), end(2024, 2, 1);
    // The result is the side of the window on which the date lies: -1 before the start, 0 inside,
    // 1 after the end.
    EXPECT_EQ(UIUtility::CheckTime(start, end, DateTime(2023, 12, 31)), -1);
    EXPECT_EQ(UIUtility::CheckTime(start, end, DateTime(2024, 1, 15)), 0);
    EXPECT_EQ(UIUtility::CheckTime(start, end, DateTime(2024, 2, 2)), 1);
    EXPECT_EQ(UIUtility::CheckTime("1/1/2024 12:00:00 AM", "2/1/2024 12:00:00 AM", DateTime(2024, 2, 2)), 1);
    // An unreadable date gives -2 here but 999 from CheckTimeNow and CheckIntervalTimeMin. A
    // caller that tests only for a negative result would take -2 for "not started yet".
    EXPECT_EQ(UIUtility::CheckTime("garbage", "2/1/2024", DateTime(2024, 2, 2)), -2);
    EXPECT_EQ(UIUtility::CheckTimeNow("garbage"), 999);
    EXPECT_EQ(UIUtility::CheckTimeNow("2/1/2024"), 0);
    EXPECT_EQ(UIUtility::CheckIntervalTimeMin("x", 1, 2), 999);
}

TEST_F(UIUtilityTest, LocalizeAndFormat) {
    EXPECT_EQ(LocalizeUtility::Localize(""), "");
    EXPECT_EQ(LocalizeUtility::Localize("SDK_TimeDay"), "Day");
    // An unknown term gives an empty text and not its key, so the caller cannot tell it from a
    // term that failed to format.
    EXPECT_EQ(LocalizeUtility::Localize("Unknown"), "");
    EXPECT_EQ(LocalizeUtility::LocalizeFormat("SDK_TimeHM", 1, 2), "HM:1,2");
    EXPECT_EQ(LocalizeUtility::LocalizeFormat("Broken", 1), "");  // names a missing argument
    EXPECT_EQ(LocalizeUtility::LocalizeFormat("Unknown", 1), "");
}

// The language-change registry keys its lists by host objects.
class LocalizeRegistryTest : public UIUtilityTest {
protected:
    // Being a member, the world exists before the first Host call and outlives the test body.
    engine::World world;
    engine::GameObject* Host(const char* name) { return engine::GameObject::Create(name); }
};

TEST_F(LocalizeRegistryTest, LanguageChangeRegistryKeepsEachCallbackOnce) {
    int a = 0, b = 0;
    // The same callback object is passed at both registrations, and that repeat is what the
    // registry must recognise.
    const LocalizeUtility::LocalizeCallback countA = [&] { ++a; };
    const LocalizeUtility::LocalizeCallback countB = [&] { ++b; };
    engine::GameObject& hostA = *Host("a");
    engine::GameObject& hostB = *Host("b");
    LocalizeUtility::ObserveLocalizeEvent(&hostA, true, countA);
    LocalizeUtility::ObserveLocalizeEvent(&hostA, true, countA);
    LocalizeUtility::ObserveLocalizeEvent(&hostB, true, countB);
    // Neither a null host nor a null callback registers or calls anything, so b stays at 1 below.
    LocalizeUtility::ObserveLocalizeEvent(nullptr, true, countB);
    LocalizeUtility::ObserveLocalizeEvent(&hostB, true, nullptr);
    EXPECT_EQ(a, 2);  // called at each registration
    EXPECT_EQ(b, 1);
    LocalizeUtility::OnLocalized();
    EXPECT_EQ(a, 3);  // but kept once
    EXPECT_EQ(b, 2);
    // Removal goes by host: no callback has to be named to drop what the host registered.
    LocalizeUtility::ObserveLocalizeEvent(&hostA, false, nullptr);
    LocalizeUtility::OnLocalized();
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    // The registry is static and its callbacks capture this test's locals by reference, so no host
    // may stay registered after the test.
    LocalizeUtility::ObserveLocalizeEvent(&hostB, false, nullptr);
}

// Covers both routes to a language change: callbacks kept under a host, which one shared handler
// calls, and callbacks subscribed directly to the event. On both, registering calls the callback
// at once, even for a repeat.
TEST_F(LocalizeRegistryTest, LanguageChangesReachTheRegistryAndSubscribedCallbacksOnce) {
    int hosted = 0, direct = 0;
    const LocalizeUtility::LocalizeCallback countHosted = [&] { ++hosted; };
    const LocalizeUtility::LocalizeCallback countDirect = [&] { ++direct; };
    engine::GameObject& host = *Host("host");
    LocalizeUtility::ObserveLocalizeEvent(&host, true, countHosted);
    LocalizeUtility::ObserveLocalizeEvent(&host, true, countHosted);
    LocalizeUtility::ObserveLocalizeEvent(countDirect, true);
    LocalizeUtility::ObserveLocalizeEvent(countDirect, true);
    EXPECT_EQ(hosted, 2);
    EXPECT_EQ(direct, 2);
    LocalizationManager::SetTranslations("ko", {{"SDK_TimeDay", "일"}});
    // The switch of language raises the event. Each counter grows by one, from 2 to 3, despite the
    // two registrations.
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("ko"));
    EXPECT_EQ(hosted, 3) << "the registry's handler is subscribed once";
    EXPECT_EQ(direct, 3) << "a callback is subscribed once";
    LocalizeUtility::ObserveLocalizeEvent(countDirect, false);
    LocalizeUtility::ObserveLocalizeEvent(&host, false, nullptr);
    // Switching back shows that removed callbacks stay silent, and it also restores the language.
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("en"));
    EXPECT_EQ(hosted, 3);
    EXPECT_EQ(direct, 3);
}

TEST_F(LocalizeRegistryTest, ADestroyedHostOrOwnerIsNeverCalledAndLeavesTheRegistry) {
    int hosted = 0, owned = 0, kept = 0;
    engine::GameObject* host = Host("host");
    engine::GameObject* owner = Host("owner");
    engine::GameObject* other = Host("other");
    LocalizeUtility::ObserveLocalizeEvent(host, true, [&] { ++hosted; });
    LocalizeUtility::ObserveLocalizeEvent(other, true, [&] { ++kept; });
    // This callback has no host; it is tied to its owner object, whose destruction must end the
    // subscription.
    LocalizeUtility::ObserveLocalizeEvent(LocalizeUtility::LocalizeCallback(owner, [&] { ++owned; }), true);
    // Counted after all registrations, as the baseline for the check after the objects are
    // destroyed.
    const std::size_t listeners = LocalizationManager::OnLocalizeEvent().count();
    // The owner is not a host, so only host and other count.
    EXPECT_EQ(LocalizeUtility::HostCount(), 2u);

    engine::DestroyImmediate(host);
    engine::DestroyImmediate(owner);
    LocalizationManager::SetTranslations("ko", {{"SDK_TimeDay", "일"}});
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("ko"));
    EXPECT_EQ(hosted, 1) << "called once, at registration";
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(kept, 2);
    EXPECT_EQ(LocalizeUtility::HostCount(), 1u);
    // Only the owner's subscription is gone. The registry's shared handler stays, since other is
    // still registered.
    EXPECT_EQ(LocalizationManager::OnLocalizeEvent().count(), listeners - 1);

    // A destroyed host is not registered.
    LocalizeUtility::ObserveLocalizeEvent(host, true, [&] { ++hosted; });
    // Registering normally calls the callback at once, so an unchanged count shows that the
    // request was dropped entirely.
    EXPECT_EQ(hosted, 1);
    LocalizeUtility::ObserveLocalizeEvent(other, false, nullptr);
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("en"));
}

}  // namespace

namespace {

// Holds a number, a list and a pointer to its own type, so copying and JSON conversion have to
// recurse.
struct Record {
    int level = 0;
    std::vector<std::string> names;
    std::shared_ptr<Record> child;
    // The order of this table is the order of the keys in the JSON, so moving an entry changes the
    // expected strings below.
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("level", &Record::level), engine::F("names", &Record::names),
                                 engine::F("child", &Record::child));
    }
};

TEST(UtilityCopyTest, DeepCopyAndJson) {
    auto original = std::make_shared<Record>();
    original->level = 3;
    original->child = std::make_shared<Record>();
    original->child->level = 4;
    const std::shared_ptr<Record> copy = Utility::CopyClass(original);
    ASSERT_TRUE(copy && copy->child);
    // Different addresses with equal content show that the child was copied and is not shared with
    // the original.
    EXPECT_NE(copy->child, original->child);
    EXPECT_EQ(copy->child->level, 4);
    EXPECT_EQ(Utility::CopyClass(std::shared_ptr<Record>()), nullptr);

    Record r;
    r.level = 2;
    r.names = {"a", "b"};
    // The JSON form is the field table: every field, in its order.
    const std::string json = Utility::SerializeObject(r);
    EXPECT_EQ(json, R"({"level":2,"names":["a","b"],"child":null})");
    EXPECT_EQ(Utility::DeserializeObject<Record>(json)->names, r.names);
    r.child = std::make_shared<Record>();
    r.child->level = 5;
    const std::string nested = Utility::SerializeObject(r);
    // A nested record is written in full, and its own null child ends the recursion.
    EXPECT_EQ(nested, R"({"level":2,"names":["a","b"],"child":{"level":5,"names":[],"child":null}})");
    const std::optional<Record> back = Utility::DeserializeObject<Record>(nested);
    ASSERT_TRUE(back && back->child);
    EXPECT_EQ(back->child->level, 5);
    EXPECT_EQ(Utility::SerializeObject(*back), nested);
    // Broken syntax and a value of the wrong type both give an empty result; no partly filled
    // record comes back.
    EXPECT_FALSE(Utility::DeserializeObject<Record>("{broken").has_value());
    EXPECT_FALSE(Utility::DeserializeObject<Record>(R"({"level":"x"})").has_value());
}

TEST_F(UIUtilityTest, PlayTimeText) {
    LocalizationManager::SetTranslations(
        "en", {{"Record_PlayTimeHour", "{0}h {1}m {2}s"}, {"Record_PlayTimeMin", "{0}m {1}s"}, {"Record_PlayTimeSec", "{0}s"}});
    // 3723 = 1 * 3600 + 2 * 60 + 3. The largest unit that is not zero picks the term, so 61
    // seconds use the minutes term.
    EXPECT_EQ(Utility::GetTimeHMS(3723), "1h 2m 3s");
    EXPECT_EQ(Utility::GetTimeHMS(90000), "1h 0m 0s");  // the hours of the day
    EXPECT_EQ(Utility::GetTimeHMS(61), "1m 1s");
    // Halves go to the even second: 2.5 becomes 2, while 3.5 becomes 4.
    EXPECT_EQ(Utility::GetTimeHMS(2.5), "2s");
    EXPECT_EQ(Utility::GetTimeHMS(3.5), "4s");
    LocalizationManager::SetTranslations("en", kTerms);
}

}  // namespace
