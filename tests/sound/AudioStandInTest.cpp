/*
 * Pins down the audio classes that the manager builds on: how a source keeps time, how volumes
 * combine through mixer groups, and how clips and groups are resolved from scene data. Each test
 * creates a World first, because sources live on its GameObjects and their playback moves only as
 * its frames run. Positions are worked out from frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;
using engine::Json;

namespace {

// Needs a World to exist already, since the source sits on a new GameObject there and the caller
// only borrows the pointer. The clip may be null, which is enough for tests that never play.
AudioSource* NewSource(const engine::AudioClipPtr& clip) {
    auto* src = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
    src->SetClip(clip);
    return src;
}

}  // namespace

TEST(AudioStandIn, ClipEndsByItselfOnTheUnscaledClock) {
    engine::World world;
    AudioSource* src = NewSource(AudioClip::Create("Blip", 0.5f));
    // With the scale at 0 a scaled clock would stand still, so the progress below can come only
    // from unscaled time.
    engine::Time::SetTimeScale(0);
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    // 29 frames are 0.483 s, just short of the 0.5 s clip. Two more make 0.517 s, so neither check
    // lands exactly on the end, where rounding could decide.
    world.RunFrames(29);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 29.0f / 60.0f, 1e-4);
    world.RunFrames(2);
    EXPECT_FALSE(src->isPlaying());
    // Reaching the end rewinds the source, so a finished clip reports 0 and not its length.
    EXPECT_EQ(src->time(), 0);
}

TEST(AudioStandIn, PitchScalesPlaybackAndLoopWraps) {
    engine::World world;
    AudioSource* src = NewSource(AudioClip::Create("Hum", 1.0f));
    src->SetLoop(true);
    src->SetPitch(2);
    src->Play();
    world.RunFrames(36);  // 0.6 s at double speed: 1.2 s into a 1 s loop
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.2f, 1e-3);
}

TEST(AudioStandIn, PauseKeepsThePlaceAndPlayResumesIt) {
    engine::World world;
    AudioSource* src = NewSource(AudioClip::Create("Song", 10.0f));
    src->Play();
    world.RunFrames(30);
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    world.RunFrames(30);
    // The 30 frames after the pause add nothing: 30 / 60 = 0.5 s, all from before it.
    EXPECT_NEAR(src->time(), 0.5f, 1e-4);
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.5f, 1e-4);
    // Stop differs from Pause in dropping the position, so the next Play starts from 0.
    src->Stop();
    src->Play();
    EXPECT_EQ(src->time(), 0);
}

TEST(AudioStandIn, DeactivationStopsAndAnInactiveSourceDoesNotPlay) {
    engine::World world;
    AudioSource* src = NewSource(AudioClip::Create("Song", 10.0f));
    src->Play();
    src->gameObject().SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    engine::LogCapture log;
    // Play on an inactive object is refused with a warning and does not wait for the object to be
    // activated again.
    src->Play();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "not active"));
}

TEST(AudioStandIn, VolumeIsClampedAndNotANumberIsSilence) {
    engine::World world;
    AudioSource* src = NewSource(nullptr);
    // NaN needs a case of its own: comparisons with it are false, so a plain range clamp may let
    // it through.
    const std::vector<std::pair<float, float>> cases = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {NAN, 0.0f}};
    for (auto [set, expected] : cases) {
        src->SetVolume(set);
        EXPECT_EQ(src->volume(), expected) << set;
    }
}

TEST(AudioStandIn, MixerGroupsMatchWholeNamesAndAttenuateThroughTheirParents) {
    engine::World world;
    auto mixer = AudioMixer::Create("test/Mixer", Json::parse(R"({"groups": [
        {"name": "Master", "volume": "Master"},
        {"name": "Music", "parent": "Master", "volume": "Music"},
        {"name": "Sic", "parent": "Master"}]})"));
    // "Sic" is also the tail of "Music" if case is ignored, and "Mus" is its beginning; neither
    // may match that group, while a path such as "Master/Music" may.
    EXPECT_EQ(mixer->FindMatchingGroups("Sic").size(), 1u);
    ASSERT_EQ(mixer->FindMatchingGroups("Master/Music").size(), 1u);
    EXPECT_TRUE(mixer->FindMatchingGroups("Mus").empty());
    // This group declares no volume parameter, so there is nothing of that name to set and the
    // call returns false.
    EXPECT_FALSE(mixer->SetFloat("Sic", -3));
    // An out-of-range level still counts as set: the call returns true and the stored value is the
    // lower limit.
    EXPECT_TRUE(mixer->SetFloat("Master", -200));  // clamped
    float db = 0;
    EXPECT_TRUE(mixer->GetFloat("Master", db));
    EXPECT_EQ(db, AudioMixer::MinDb);

    AudioSource* src = NewSource(AudioClip::Create("Song", 10.0f));
    src->SetOutputAudioMixerGroup(mixer->FindMatchingGroups("Music").front());
    src->SetVolume(0.5f);
    src->Play();
    // The limit is treated as full silence, so the result is exactly 0 and not merely a very small
    // factor.
    EXPECT_EQ(src->audibleVolume(), 0);  // the master is at -80 dB
    mixer->SetFloat("Master", 0);
    mixer->SetFloat("Music", -20);
    // -20 dB is a factor of 10^(-20/20) = 0.1, and times the source volume of 0.5 that gives 0.05;
    // Master at 0 dB leaves it unchanged.
    EXPECT_NEAR(src->audibleVolume(), 0.05f, 1e-5);
    EXPECT_EQ(AudioMixer::Load("test/Mixer"), mixer);  // the same mixer while it is held
}

TEST(AudioStandIn, ClipAndGroupFieldsReadFromSceneDataByName) {
    engine::World world;
    engine::LogCapture log;
    world.LoadSceneFromJson("Test", Json::parse(R"({"objects": [
        {"name": "Radio", "components": [{"type": "AudioSource", "clip": "Morning", "loop": true,
            "outputAudioMixerGroup": {"mixer": "Sound/AudioMixer", "group": "AMB"}}]},
        {"name": "Broken", "components": [{"type": "AudioSource", "clip": "NoSuchClip"}]}]})"),
                            engine::LoadSceneMode::Single);
    auto* radio = engine::GameObject::Find("Radio")->GetComponent<AudioSource>();
    EXPECT_EQ(radio->clip(), AudioClip::Find("Morning"));
    EXPECT_EQ(radio->clip()->length(), 30.0f);
    EXPECT_TRUE(radio->loop());
    ASSERT_TRUE(radio->outputAudioMixerGroup());
    // The scene data names just "AMB"; the full path shows the parents whose levels also apply to
    // this source.
    EXPECT_EQ(radio->outputAudioMixerGroup()->path(), "Master/DefaultPhase/AMB");
    // An unknown clip name does not stop the load: the component is still created, with an empty
    // clip, and the name goes to the error log.
    EXPECT_FALSE(engine::GameObject::Find("Broken")->GetComponent<AudioSource>()->clip());
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "unknown audio clip: NoSuchClip"));

    // A copy of a live source keeps its clip and routing.
    engine::GameObject* copy = engine::Instantiate(engine::GameObject::Find("Radio"));
    auto* copied = copy->GetComponent<AudioSource>();
    EXPECT_EQ(copied->clip(), radio->clip());
    EXPECT_EQ(copied->outputAudioMixerGroup(), radio->outputAudioMixerGroup());
}

TEST(AudioStandIn, ClipsAreComparedByIdentity) {
    auto a = AudioClip::Create("Twin", 1.0f);
    auto b = AudioClip::Create("Twin", 1.0f);
    // Equal name and length do not make two clips equal, so a search for a playing clip needs the
    // same object that was played.
    EXPECT_NE(a, b);
    // Creating a second clip under a name takes over the lookup; the first is then reachable only
    // through pointers already held.
    EXPECT_EQ(AudioClip::Find("Twin"), b);
}
