/*
 * Checks the manager's fades by starting them, running a known number of frames and reading source
 * volumes partway through and after the end. Ambience cross-fades between two sources of its pool,
 * while music, weather, single clips and sounds are raised or lowered on one source. Samples are
 * usually taken at half the fade time, where the volume is near 0.5, and again about a tenth of a
 * second after the end, where a finished fade-out must also have stopped its source. Tolerances of
 * 0.05 absorb a few frames of stepping.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::Time;

namespace {
// The pointer is borrowed from the pool entry. Tests keep it across later calls to follow one
// source, even after the manager moves on to another; the index must already exist in the pool.
AudioSource* Source(const std::vector<AudioManager::AudioSourceClip>& pool, size_t i) { return pool[i].src.get(); }
}  // namespace

TEST_F(SoundTest, AmbienceCrossFadesFromMorningToNight) {
    manager->PlayAMB(Clip("Morning"), true, 1);
    // Running 66 frames for a one-second fade leaves a margin, so the morning is at full volume
    // before the night replaces it.
    Seconds(1.1f);
    AudioSource* morning = Source(manager->ambSources(), 0);
    EXPECT_EQ(morning->volume(), 1);

    manager->PlayAMB(Clip("Night"), true, 1);
    AudioSource* night = Source(manager->ambSources(), 1);
    EXPECT_EQ(night->clip(), Clip("Night"));
    EXPECT_TRUE(night->isPlaying());
    EXPECT_LT(night->volume(), 0.05f);
    // Halfway through, the falling and the rising source meet: 30 of 60 frames give about 0.5 on
    // both.
    Seconds(0.5f);
    EXPECT_NEAR(night->volume(), 0.5f, 0.05f);
    EXPECT_NEAR(morning->volume(), 0.5f, 0.05f);
    Seconds(0.6f);
    EXPECT_EQ(night->volume(), 1);
    EXPECT_FALSE(morning->isPlaying());
    EXPECT_EQ(PlayingCount(manager->ambSources()), 1);
    EXPECT_EQ(manager->currentAmbAudioClip(), Clip("Night"));
}

TEST_F(SoundTest, AnInterruptedCrossFadeStopsWhatItWasFadingOut) {
    manager->PlayAMB(Clip("Morning"), true, 1);
    Seconds(1.1f);
    manager->PlayAMB(Clip("Night"), true, 1);
    Seconds(0.5f);
    AudioSource* morning = Source(manager->ambSources(), 0);
    AudioSource* night = Source(manager->ambSources(), 1);
    // Kept as a number because the same source is read again after the interruption and must then
    // be louder than this.
    const float reached = night->volume();

    manager->PlayAMB(Clip("Morning"), true, 1);
    // The half-faded morning stopped, then morning started again on the freed source, while
    // night (which kept its volume until now) falls from the top.
    EXPECT_TRUE(morning->isPlaying());
    EXPECT_LT(morning->volume(), 0.05f);
    EXPECT_GT(night->volume(), reached);
    Seconds(1.1f);
    EXPECT_FALSE(night->isPlaying());
    EXPECT_EQ(morning->volume(), 1);
}

TEST_F(SoundTest, StopWeatherFadesTheRainOut) {
    manager->PlayWeather(Clip("Rain"), true, 1);
    Seconds(1.1f);
    AudioSource* rain = Source(manager->weatherSources(), 0);
    EXPECT_EQ(rain->volume(), 1);
    manager->StopWeather(1);
    // The current clip is cleared as soon as the fade-out is requested, although the source goes
    // on sounding until the fade ends.
    EXPECT_FALSE(manager->currentWeatherAudioClip());
    Seconds(0.5f);
    EXPECT_NEAR(rain->volume(), 0.5f, 0.05f);
    Seconds(0.6f);
    EXPECT_FALSE(rain->isPlaying());
}

TEST_F(SoundTest, CrossFadesStandStillAtTimeScaleZeroButMusicFadesGoOn) {
    manager->PlayBGMClip(Clip("BGM_Main"), true, 1);
    manager->PlayAMB(Clip("Morning"), true, 1);
    AudioSource* morning = Source(manager->ambSources(), 0);
    AudioSource* music = Source(manager->bgmSources(), 0);
    Time::SetTimeScale(0);
    Frames(1);
    // Read after one frame at time scale zero, so that the comparison below spans frozen frames
    // only.
    const float held = morning->volume();
    manager->StopFadeBGM(3);
    Seconds(0.5f);
    EXPECT_EQ(morning->volume(), held);
    // The music has lost 0.5 in half a second although the scaled clock stood still and the
    // requested time was 3 s.
    EXPECT_NEAR(music->volume(), 0.5f, 0.05f);
}

TEST_F(SoundTest, MusicFadeOutLosesOneVolumePerSecondAndStopsWhenItsTimeIsUp) {
    AudioSource* music = manager->PlayBGMClip(Clip("BGM_Main"), true, 1);
    manager->StopFadeBGM(3);
    // The time passed to StopFadeBGM sets when the source stops, not how fast it gets quiet. After
    // 63 frames the volume has gone from 1 to 0, yet the source plays on until 3 s are over.
    Seconds(1.05f);
    EXPECT_EQ(music->volume(), 0);
    EXPECT_TRUE(music->isPlaying());
    manager->StopFadeBGM(0.1f);  // refused: a fade-out runs
    // This reaches 2.05 s. Had the 0.1 s request replaced the running fade, the source would have
    // stopped by now; the next 1.1 s pass the original 3 s mark.
    Seconds(1.0f);
    EXPECT_TRUE(music->isPlaying());
    Seconds(1.1f);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(SoundTest, StopFadeBGMZeroStopsAtOnceAndCancelsAFadeOrAResume) {
    AudioSource* music = manager->PlayBGMClip(Clip("BGM_Main"), true, 1);
    manager->StopFadeBGM(3);
    Seconds(0.5f);
    manager->StopFadeBGM(0);
    EXPECT_FALSE(music->isPlaying());
    manager->ResumeFadeBGM();
    // Two frames let the resume get under way, so the zero-time stop has something running to
    // cancel.
    Frames(2);
    manager->StopFadeBGM(0);
    Seconds(2);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_LT(music->volume(), 0.05f);  // the resume was cancelled before it raised the music
}

TEST_F(SoundTest, ResumeRestartsTheMusicFromSilenceToFullVolume) {
    AudioSource* music = manager->PlayBGMClip(Clip("BGM_Main"), true, 1);
    manager->StopFadeBGM(1);
    Seconds(1.1f);
    ASSERT_FALSE(music->isPlaying());
    manager->ResumeFadeBGM();
    // Playback restarts within the call itself, at volume 0; only the rise to full volume takes
    // the following frames.
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->volume(), 0);
    Seconds(0.5f);
    EXPECT_NEAR(music->volume(), 0.5f, 0.05f);
    Seconds(0.6f);
    EXPECT_EQ(music->volume(), 1);
}

TEST_F(SoundTest, AmbienceFadeOutStopsThePlayingAmbience) {
    manager->PlayAMBClip(Clip("Morning"), true, 1);
    manager->PlayAMBClip(Clip("Night"), true, 1);
    manager->StopFadeAMB(2);
    Seconds(1);
    // Night was started second and sits at index 1. Here the requested time does set the slope:
    // one second of a two-second fade leaves 0.5.
    EXPECT_NEAR(Source(manager->ambSources(), 1)->volume(), 0.5f, 0.05f);
    Seconds(1.1f);
    EXPECT_EQ(PlayingCount(manager->ambSources()), 0);
}

TEST_F(SoundTest, ClipFadesRaiseAndLowerOneClip) {
    manager->PlayFadeInAudioClip(Clip("Camp_New"), AudioType::Effect, 1);
    AudioSource* src = manager->FindAudioSource(Clip("Camp_New"), AudioType::Effect)->src.get();
    Seconds(0.5f);
    EXPECT_NEAR(src->volume(), 0.5f, 0.05f);
    Seconds(0.6f);
    EXPECT_NEAR(src->volume(), 1, 0.02f);

    // Nothing played this clip before; the fade-out starts it itself, so a source can be looked up
    // right after the call.
    manager->PlayFadeOutAudioClip(Clip("FireWork"), AudioType::Effect, 1);
    AudioSource* out = manager->FindAudioSource(Clip("FireWork"), AudioType::Effect)->src.get();
    Seconds(0.5f);
    EXPECT_NEAR(out->volume(), 0.5f, 0.05f);
    Seconds(0.6f);
    EXPECT_FALSE(out->isPlaying());
}

TEST_F(SoundTest, SoundFadeOutsRunSideBySide) {
    AudioSource* boil = manager->PlaySound(CommonDefine::SoundTypes::Cook_Boil, false, 1);
    AudioSource* fire = manager->PlaySound(CommonDefine::SoundTypes::FireWork, false, 1);
    // Without a time the fade takes one second. After 0.5 s the boil is at 0.5 and the two-second
    // firework at 0.75, so neither fade replaces or delays the other.
    manager->FadeOutSound(CommonDefine::SoundTypes::Cook_Boil);
    manager->FadeOutSound(CommonDefine::SoundTypes::FireWork, 2);
    Seconds(0.5f);
    EXPECT_NEAR(boil->volume(), 0.5f, 0.05f);
    EXPECT_NEAR(fire->volume(), 0.75f, 0.05f);
    Seconds(0.6f);
    EXPECT_FALSE(boil->isPlaying());
    EXPECT_TRUE(fire->isPlaying());
    Seconds(1.0f);
    EXPECT_FALSE(fire->isPlaying());
}

// A fade kept in a slot empties the slot however it ends, so the next fade of that kind
// starts: here after every routine of the manager was stopped from outside, and after the
// manager's object was deactivated mid-fade.
TEST_F(SoundTest, AFadeEndedFromOutsideDoesNotBlockTheNextOne) {
    AudioSource* music = manager->PlayBGMClip(Clip("BGM_Main"), true, 1);
    manager->StopFadeBGM(3);
    manager->PlayFadeInAudioClip(Clip("Popup"), AudioType::UI, 1);
    // A few frames put both fades in progress before everything is stopped.
    Frames(5);
    manager->StopAllAudioClip();
    music = manager->PlayBGMClip(Clip("BGM_Main"), true, 1);
    manager->StopFadeBGM(3);
    Seconds(0.5f);
    EXPECT_NEAR(music->volume(), 0.5f, 0.05f);

    manager->gameObject().SetActive(false);
    manager->gameObject().SetActive(true);
    // The previous fade left the source near 0.5. Starting again from 1 means that 0.5 half a
    // second later can only come from a new fade that really runs.
    music->SetVolume(1);
    music->Play();
    manager->StopFadeBGM(3);
    Seconds(0.5f);
    EXPECT_NEAR(music->volume(), 0.5f, 0.05f);

    manager->PlayFadeInAudioClip(Clip("Popup"), AudioType::UI, 1);
    AudioSource* popup = manager->FindAudioSource(Clip("Popup"), AudioType::UI)->src.get();
    // The earlier fade-in of the same clip was cut off by StopAllAudioClip, so this also shows
    // that its slot was released.
    EXPECT_LT(popup->volume(), 0.05f);  // the fade-in started from silence
}

TEST_F(SoundTest, ZeroTimeFadesFinishInOneStep) {
    manager->PlayAMB(Clip("Morning"), true, 0);
    // Read with no frame in between: a zero-time fade-in reaches full volume inside the call.
    EXPECT_EQ(Source(manager->ambSources(), 0)->volume(), 1);
    manager->PlayFadeInAudioClip(Clip("Popup"), AudioType::UI, 0);
    AudioSource* popup = manager->FindAudioSource(Clip("Popup"), AudioType::UI)->src.get();
    EXPECT_EQ(popup->volume(), 1);
    manager->StopFadeAMB(0);
    Frames(2);
    EXPECT_EQ(PlayingCount(manager->ambSources()), 0);
    // A negative time is treated like zero. The ambience has stopped by now, so the night takes
    // the first source again.
    manager->PlayAMB(Clip("Night"), true, -1);
    EXPECT_EQ(Source(manager->ambSources(), 0)->volume(), 1);
}
