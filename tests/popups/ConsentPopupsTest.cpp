// The first-start consent popup and the periodic age question.
#include <gtest/gtest.h>

#include "online/services/AdsManager.h"
#include "online/services/GDPRManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/PlayerPrefs.h"
#include "support/CommonConfig.h"
#include "tests/popups/PopupWorld.h"
#include "ui/screens/CheckAgeAgainTime.h"
#include "ui/screens/PanelPopupAgeConfirmation.h"
#include "ui/screens/PanelPopupTerms.h"

namespace popups_test {
namespace {

using Consent = PopupWorld;

TEST_F(Consent, StartNeedsBothRequiredAgreementsAndTheOptionalAnswersExcludeEachOther) {
    auto* terms = Open<PanelPopupTerms>();
    // Shown states of the enabled and the disabled start button. They share one place, so just one
    // of the two may be true.
    auto startShown = [&] { return std::pair(Shown(terms->_buttonEnableStart), Shown(terms->_buttonDisableStart)); };
    EXPECT_EQ(startShown(), std::pair(false, true));
    Click(terms->_buttonPP);
    EXPECT_EQ(startShown(), std::pair(false, true)) << "the policy alone is not enough";
    Click(terms->_buttonPN);
    EXPECT_EQ(startShown(), std::pair(true, false));
    // A second click takes the agreement back, and the start button has to follow it.
    Click(terms->_buttonPN);
    EXPECT_EQ(startShown(), std::pair(false, true));

    Click(terms->_buttonTargetAD);
    Click(terms->_button16Under);
    EXPECT_TRUE(Shown(terms->_obj16UnderOn));
    EXPECT_FALSE(Shown(terms->_objTargetADOn)) << "under 16 clears targeted advertising";
    Click(terms->_buttonTargetAD);
    EXPECT_FALSE(Shown(terms->_obj16UnderOn)) << "and the other way round";

    // Targeted advertising was switched on last, so this sets under 16 again before agreeing to
    // all. All-agree must then fill in the two required agreements without overriding the age
    // answer.
    Click(terms->_button16Under);
    Click(terms->_buttonAllAgree);
    EXPECT_FALSE(Shown(terms));
    EXPECT_TRUE(GDPRManager::Instance().IsPrivacyPolicyAgree());
    EXPECT_TRUE(GDPRManager::Instance().IsPrivacyNoticeAgree());
    EXPECT_FALSE(AdsManager::Instance().IsTargetADAgree()) << "all-agree leaves targeted advertising off under 16";
    EXPECT_TRUE(GDPRManager::Instance().Is16Under());
}

TEST_F(Consent, TheNextAgeQuestionIsCalendarMonthsAhead) {
    SetCommonConfig({{"CheckAgeAgain", "6"}});
    // Six months after 31 August would be 31 February, which does not exist, so the date falls
    // back to the last day, 28 February 2027. Counting 180 days instead would give the 27th. The
    // clock keeps its source and local offset; just the time is set.
    engine::Clock::Reset(engine::Clock::source(), engine::DateTime(2026, 8, 31, 10, 0, 0, engine::DateTimeKind::Utc),
                         engine::Clock::localOffset());
    CheckAgeAgainTime::StoreNext();
    const auto stored = engine::DateTime::ParseRoundTrip(engine::PlayerPrefs::GetString("CheckAgeAgainTime", ""));
    // Text that can't be parsed gives an empty result, which must not be dereferenced below.
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->year(), 2027);
    EXPECT_EQ(stored->month(), 2);
    EXPECT_EQ(stored->day(), 28);
}

TEST_F(Consent, TheAgeQuestionStoresOnlyOnOk) {
    GDPRManager::Instance().Is16Under(true);
    auto* age = Open<PanelPopupAgeConfirmation>();
    // Chosen but not confirmed: the popup keeps the choice to itself until OK, and when opened
    // again it shows the stored answer.
    Click(age->button17OverOff);
    Click(age->buttonClose);
    EXPECT_TRUE(GDPRManager::Instance().Is16Under()) << "closing changes nothing";
    age = Open<PanelPopupAgeConfirmation>();
    EXPECT_TRUE(Shown(age->button16UnderOn));
    Click(age->button17OverOff);
    Click(age->buttonOK);
    EXPECT_FALSE(GDPRManager::Instance().Is16Under());
    // OK also settles when to ask next, so the question is not due straight away.
    EXPECT_FALSE(CheckAgeAgainTime::IsDue());
}

}  // namespace
}  // namespace popups_test
