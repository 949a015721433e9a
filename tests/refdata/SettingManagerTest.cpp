/*
 * Checks how SettingManager sits between its callers and PlayerPrefs: the first read of a setting
 * takes the stored value or stores the default, and later reads and writes go by the cached value.
 * Each test starts on a fresh data folder, so keys exist only once a test or the manager creates
 * them.
 */
#include <gtest/gtest.h>

#include "platform/engine/PlayerPrefs.h"
#include "refdata/SettingManager.h"
#include "tests/refdata/EngineFixture.h"

using engine::PlayerPrefs;
using namespace testing_refdata;

using SettingManagerTest = EngineTest;

TEST_F(SettingManagerTest, AFirstReadStoresTheDefaults) {
    SettingManager settings;
    EXPECT_FALSE(PlayerPrefs::HasKey("SoundBGValue"));
    EXPECT_EQ(settings.SoundBGValue(), 1.0f);
    // The fallback of -1 cannot be mistaken for the default, so a result of 1 proves that the read
    // stored the key.
    EXPECT_EQ(PlayerPrefs::GetFloat("SoundBGValue", -1), 1.0f);
    EXPECT_EQ(settings.SoundFXValue(), 1.0f);
    EXPECT_EQ(settings.SoundCatValue(), 1.0f);
    EXPECT_TRUE(settings.IsPushOn());
    EXPECT_EQ(PlayerPrefs::GetInt("IsPushOn", -1), 1);
    EXPECT_TRUE(settings.IsNightPushOn());
    EXPECT_TRUE(settings.IsADPushOn());
}

TEST_F(SettingManagerTest, ASwitchIsOnOnlyWhenItHoldsExactlyOne) {
    PlayerPrefs::SetInt("IsPushOn", 2);
    PlayerPrefs::SetFloat("SoundFXValue", 0.25f);
    SettingManager settings;
    EXPECT_FALSE(settings.IsPushOn());
    EXPECT_EQ(settings.SoundFXValue(), 0.25f);
}

TEST_F(SettingManagerTest, WritesCompareWithTheCacheOnly) {
    SettingManager settings;
    ASSERT_TRUE(settings.IsPushOn());
    settings.SetIsPushOn(false);
    EXPECT_EQ(PlayerPrefs::GetInt("IsPushOn", -1), 0);
    // Removed without the manager knowing, so that a write would show by bringing the key back.
    PlayerPrefs::DeleteKey("IsPushOn");
    settings.SetIsPushOn(false);  // same as the cache: nothing written
    EXPECT_FALSE(PlayerPrefs::HasKey("IsPushOn"));

    settings.SetSoundFXValue(0.5f);  // before any read: always written
    EXPECT_EQ(PlayerPrefs::GetFloat("SoundFXValue", -1), 0.5f);

    // Later changes made to the store by someone else are not seen.
    EXPECT_TRUE(settings.IsNightPushOn());
    PlayerPrefs::SetInt("IsNightPushOn", 0);
    EXPECT_TRUE(settings.IsNightPushOn());
}
