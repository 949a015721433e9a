/*
 * Drives AudioManager from its source pools to the mixer, mostly through the SoundTest fixture,
 * which supplies the manager, its clips and a way to advance time. A play request passes the
 * on/off switch of its channel, if it has one, takes an idle source from that channel's pool and
 * records the clip beside it. Later finds, stops and volume changes work from those records. What
 * is finally heard combines the source's own volume with the level of its mixer group and the
 * groups above it. The last two tests do without the fixture to show a manager with no mixer and
 * one with an incomplete mixer.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/PlayerPrefs.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::Vector3;
using Sound = CommonDefine::SoundTypes;

TEST_F(SoundTest, ManagerBuildsItsPoolsRoutedToTheMixerGroups) {
    struct Pool {
        const std::vector<AudioManager::AudioSourceClip>& sources;
        size_t size;
        const char* group;
    };
    // Seven pools share five groups: weather is routed to AMB and the positional pool to Effect,
    // so changing either group's level affects two pools.
    const Pool pools[] = {{manager->bgmSources(), 2, "BGM"},        {manager->ambSources(), 2, "AMB"},
                          {manager->weatherSources(), 2, "AMB"},    {manager->effectSources(), 20, "Effect"},
                          {manager->uiSources(), 10, "UI"},         {manager->changeStageSources(), 2, "ChangeStage"},
                          {manager->effect3DSources(), 10, "Effect"}};
    for (const Pool& pool : pools) {
        ASSERT_EQ(pool.sources.size(), pool.size) << pool.group;
        for (const auto& entry : pool.sources) {
            ASSERT_TRUE(entry.src);
            // The recorded clip stays empty until the first play on that source.
            EXPECT_FALSE(entry.clip);
            EXPECT_EQ(entry.src->outputAudioMixerGroup()->name(), pool.group);
        }
    }
    // The positional pool: the template's own source, then nine copies at the rest position.
    EXPECT_EQ(&manager->effect3DSources()[0].src->gameObject(), manager->m_baseEffectSound3D.get());
    EXPECT_EQ(manager->effect3DSources()[1].src->transform().position(), Vector3(0, -10000, 0));
    // The list holds one clip per sound id below Max, so an id serves directly as the index.
    EXPECT_EQ(manager->m_listGameAudioClip.size(), static_cast<size_t>(Sound::Max));
    EXPECT_EQ(manager->m_listGameAudioClip[static_cast<int>(Sound::Rain)], Clip("Rain"));
    EXPECT_TRUE(engine::FindObjectOfType<engine::AudioListener>());
    EXPECT_EQ(Mixer("BGM"), 0);  // no stored volumes: both applied as 1
    EXPECT_EQ(Mixer("Effect"), 0);
}

TEST_F(SoundTest, EffectsTakeTheFirstIdleSourceAndAFullPoolDropsThePlay) {
    // At 0.5 s the blip ends well before the 1.5 s boils, so exactly one source becomes idle later
    // in the test.
    auto blip = AudioClip::Create("Blip", 0.5f);
    AudioSource* first = manager->PlayAudioClip(blip, AudioType::Effect);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, manager->effectSources()[0].src.get());
    // The blip holds source 0, so these 19 plays fill the rest of the pool of 20. They also show
    // that the same clip may sound on several sources at once.
    for (int i = 1; i < 20; ++i) ASSERT_TRUE(manager->PlaySound(Sound::Cook_Boil, false, 1)) << i;
    // The 21st play gets no source: it returns null and does not cut off a sound already running.
    EXPECT_FALSE(manager->PlaySound(Sound::Cook_Boil, false, 1));
    EXPECT_EQ(PlayingCount(manager->effectSources()), 20);

    Seconds(0.6f);  // the blip has ended, the 1.5 s boils still play
    EXPECT_FALSE(manager->IsPlaying(blip, AudioType::Effect));
    EXPECT_EQ(manager->FindAudioSource(blip, AudioType::Effect)->src, first);  // the record stays
    // Source 0 is the only idle one, so it is reused, and its record changes from the blip to the
    // new clip.
    EXPECT_EQ(manager->PlaySound(Sound::Cook_Finish, false, 1), first);
    EXPECT_EQ(manager->effectSources()[0].clip, Clip("Cook_Finish"));
}

TEST_F(SoundTest, ChannelsFindStopAndGuardTheirOwnPools) {
    // One clip on each channel, so every playing count below is either 1 or 0 and shows directly
    // which channels a stop reached.
    manager->PlayBGMClip(Clip("BGM_Main"), true, 1);
    manager->PlayAMBClip(Clip("Morning"), true, 1);
    manager->PlayWeatherClip(Clip("Rain"), true, 1);
    manager->PlayChangeStageSound(Sound::Camp_Clear, false, 1);
    manager->PlayAudioClip(Clip("Popup"), false, AudioType::UI);
    manager->PlaySound(Sound::BoxOpen, false, 1);

    // Searching with None finds the music clip, although stopping with None further down leaves
    // the music playing.
    EXPECT_TRUE(manager->IsPlaying(Clip("BGM_Main"), AudioType::None));
    EXPECT_TRUE(manager->IsPlaying(Clip("Morning"), AudioType::AMB));
    EXPECT_FALSE(manager->IsPlaying(Clip("Morning"), AudioType::BGM));
    EXPECT_FALSE(manager->IsPlaying(Clip("Rain"), AudioType::Weather));  // never searched
    EXPECT_EQ(manager->FindPlayingBGMClip(), Clip("BGM_Main"));

    // A phase change stops effects and ambience; weather and stage-change sounds play on.
    for (AudioType type : {AudioType::Effect, AudioType::AMB, AudioType::Weather, AudioType::ChangeStage,
                           AudioType::None})
        manager->StopAudioClip(type);
    EXPECT_EQ(PlayingCount(manager->effectSources()), 0);
    EXPECT_EQ(PlayingCount(manager->ambSources()), 0);
    EXPECT_EQ(PlayingCount(manager->weatherSources()), 1);
    EXPECT_EQ(PlayingCount(manager->changeStageSources()), 1);
    // None was among the stopped types and UI was not; music and the popup are both still running.
    EXPECT_EQ(PlayingCount(manager->bgmSources()), 1);
    EXPECT_EQ(PlayingCount(manager->uiSources()), 1);

    // Stopping by clip ends that one sound, where the overload above takes a whole channel.
    manager->StopAudioClip(Clip("Popup"), AudioType::UI);
    EXPECT_EQ(PlayingCount(manager->uiSources()), 0);
    manager->StopBGM();
    EXPECT_EQ(PlayingCount(manager->bgmSources()), 0);

    // A channel turned off plays nothing; the weather channel has no guard.
    manager->BGMOnOff(false);
    EXPECT_FALSE(manager->PlayBGMClip(Clip("BGM_Main"), true, 1));
    // None is refused along with BGM, so a caller cannot get round the music switch by leaving the
    // type open.
    EXPECT_FALSE(manager->PlayAudioClip(Clip("BGM_Main"), true, AudioType::None));
    // Ambience obeys the music switch too: only BGMOnOff was called, yet this play is refused.
    EXPECT_FALSE(manager->PlayAMBClip(Clip("Night"), true, 1));
    EXPECT_TRUE(manager->PlayWeatherClip(Clip("Campfire"), true, 1));
    EXPECT_FALSE(manager->IsOnAudioType(AudioType::BGM));
    EXPECT_TRUE(manager->IsOnAudioType(AudioType::Effect));
    // Reports off although the weather clip has just started, so this answer must not be used to
    // decide whether weather can play.
    EXPECT_FALSE(manager->IsOnAudioType(AudioType::Weather));
}

TEST_F(SoundTest, PlayKeepsSourceVolumeOneUntilSetVolume) {
    EXPECT_EQ(manager->GetVolume(Clip("BGM_Title")), 0);  // never played
    // The 0.5 given here does not reach the source, which reads 1 on the next line; SetVolume is
    // what changes it.
    manager->PlayBGMClip(Clip("BGM_Title"), true, 0.5f);
    EXPECT_EQ(manager->GetVolume(Clip("BGM_Title")), 1);
    manager->SetVolume(AudioType::BGM, Clip("BGM_Title"), 0.5f);
    EXPECT_EQ(manager->GetVolume(Clip("BGM_Title")), 0.5f);
    manager->StopBGM();
    manager->SetVolume(AudioType::BGM, Clip("BGM_Title"), 0.8f);  // not playing: unchanged
    // The clip is still found after the stop because its record stays with the source. The 0.8 was
    // ignored, so the earlier 0.5 remains.
    EXPECT_EQ(manager->GetVolume(Clip("BGM_Title")), 0.5f);
}

TEST_F(SoundTest, IndexesOutsideTheClipListsPlayNothing) {
    engine::LogCapture log;
    // Max equals the size of the clip list, so it is the first index past the end; -1 below covers
    // the other side.
    EXPECT_FALSE(manager->PlaySound(Sound::Max, false, 1));
    EXPECT_FALSE(manager->PlaySound(static_cast<Sound>(-1), false, 1));
    EXPECT_FALSE(manager->PlaySound(CommonDefine::UISoundType::None, false));
    EXPECT_FALSE(manager->PlayChangeStageSound(Sound::Max, false, 1));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "no game clip 22"));
    EXPECT_FALSE(manager->PlayAudioClip(nullptr, AudioType::Effect));
    EXPECT_FALSE(manager->IsPlaying(CommonDefine::UISoundType::None));
    // These two calls return nothing to check; the test only needs them to accept an index without
    // a clip and come back.
    manager->FadeOutSound(Sound::Max);
    manager->StopPlaySound(Sound::Max);
}

TEST_F(SoundTest, PositionalEffectsPlayWhereAskedAndRestWhenStopped) {
    // Unlike the music call, this one does put its volume on the source: 0.5 is read back below,
    // with 2 and 30 as the near and far distances.
    AudioSource* src = manager->PlayAudioClip3D(Clip("Build"), Vector3(3, 0, 4), 2, 30, 0.5f, 1.2f, false);
    ASSERT_TRUE(src);
    EXPECT_EQ(src->transform().position(), Vector3(3, 0, 4));
    EXPECT_EQ(src->volume(), 0.5f);
    EXPECT_EQ(src->minDistance(), 2);
    EXPECT_EQ(src->maxDistance(), 30);
    EXPECT_EQ(src->spatialBlend(), 1);  // the template's setting
    // A query for the Effect type also covers the positional pool, as does the stop below.
    EXPECT_TRUE(manager->IsPlaying(Clip("Build"), AudioType::Effect));

    // Idle positional sources stay where they are; playing ones go to the rest position.
    AudioSource* idle = manager->effect3DSources()[5].src.get();
    // Moved by hand to tell the two cases apart: had the stop reset the whole pool, this source
    // would end up at the rest position as well.
    idle->transform().SetPosition(Vector3(1, 1, 1));
    manager->StopAudioClip(AudioType::Effect);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->transform().position(), Vector3(0, -10000, 0));
    EXPECT_EQ(idle->transform().position(), Vector3(1, 1, 1));

    manager->EffectOnOff(false);
    // The effect switch guards positional sounds too.
    EXPECT_FALSE(manager->PlaySound3D(Sound::Build, Vector3(), 1, 10, 1, 1, false));
}

TEST_F(SoundTest, PauseAndResumeMusic) {
    manager->PlayBGMClip(Clip("BGM_Main"), true, 1);
    Seconds(1);
    manager->PauseBGM(Clip("BGM_Main"));
    // A paused clip counts as not playing, so IsPlaying alone cannot tell a pause from a stop.
    EXPECT_FALSE(manager->IsPlaying(Clip("BGM_Main"), AudioType::BGM));
    Seconds(1);
    manager->ResumeBGM();
    EXPECT_TRUE(manager->IsPlaying(Clip("BGM_Main"), AudioType::BGM));
    // One second played and one second paused: the position is still 1.0, so the pause did not
    // advance it.
    EXPECT_NEAR(manager->bgmSources()[0].src->time(), 1.0f, 1e-3);
}

// --- volumes on the mixer ---

TEST_F(SoundTest, VolumesMapToMixerDecibels) {
    // The volume is clamped to 0..1 and then mapped in a straight line onto -80..0 dB: 0.5 gives
    // 80 * (0.5 - 1) = -40. Out of range, -1 counts as 0 and 2 counts as 1.
    const std::vector<std::pair<float, float>> cases = {{1, 0}, {0.5f, -40}, {0, -80}, {-1, -80}, {2, 0}};
    for (auto [volume, db] : cases) {
        manager->SetBGMVoulme(volume);
        EXPECT_EQ(Mixer("BGM"), db) << volume;
        manager->SetEffectVoulme(volume);
        // One effect volume sets four mixer parameters, so ambience, interface and stage-change
        // sounds follow it together.
        for (const char* parameter : {"AMB", "Effect", "UI", "ChangeStagePhase"}) EXPECT_EQ(Mixer(parameter), db);
    }
    manager->SetMute(true);
    // Muting works on the Master parameter, above the channel volumes.
    EXPECT_EQ(Mixer("Master"), -80);
    manager->SetMute(false);
    EXPECT_EQ(Mixer("Master"), 0);
}

TEST_F(SoundTest, StoredVolumesAreAppliedAndHeardThroughTheGroups) {
    // Stored values take effect only when SetSettingVolume reads them: 0.25 becomes 80 * (0.25 -
    // 1) = -60 dB and 0.75 becomes -20 dB.
    engine::PlayerPrefs::SetFloat(AudioManager::playerprefs_bgmvolume, 0.25f);
    engine::PlayerPrefs::SetFloat(AudioManager::playerprefs_effectvolume, 0.75f);
    manager->SetSettingVolume();
    EXPECT_EQ(Mixer("BGM"), -60);
    EXPECT_EQ(Mixer("Effect"), -20);

    // The stage-change phase turns the default phase down and plays on its own group.
    manager->SetBGMVoulme(1);
    AudioSource* music = manager->PlayBGMClip(Clip("BGM_Main"), true, 1);
    AudioSource* camp = manager->PlayChangeStageSound(Sound::Camp_Clear, false, 1);
    // The stored 0.75 still holds the effect groups at -20 dB; without this reset the stage-change
    // sound could not be heard at full volume below.
    manager->SetEffectVoulme(1);
    manager->SetDefaltPhaseVolum(0);
    // The music source itself is not changed; it falls silent because a group above it is at the
    // bottom of the range.
    EXPECT_EQ(music->audibleVolume(), 0);
    EXPECT_EQ(camp->audibleVolume(), 1);
    manager->SetDefaltPhaseVolum(1);
    EXPECT_EQ(music->audibleVolume(), 1);
}

TEST_F(SoundTest, PerSourceVolumesScaleThePositionalBaseVolumes) {
    // The 0.5 is kept as this sound's base volume, which the effect volume then multiplies: 0.5 *
    // 0.5 = 0.25.
    AudioSource* src = manager->PlayAudioClip3D(Clip("FireWork"), Vector3(), 1, 10, 0.5f, 1, false);
    manager->SetEffectVolume(0.5f);
    EXPECT_EQ(src->volume(), 0.25f);
    EXPECT_EQ(manager->EffectVolume(), 0.5f);
    // Switching effects on sets the effect volume back to 1, so the source returns to its base of
    // 0.5 and SaveVolume stores 1, not the 0.5 set earlier.
    manager->EffectOnOff(true);
    EXPECT_EQ(src->volume(), 0.5f);
    manager->SaveVolume();
    EXPECT_EQ(engine::PlayerPrefs::GetFloat(AudioManager::playerprefs_effectvolume), 1.0f);
}

// --- the manager as a scene singleton ---

TEST_F(SoundTest, TheFirstSceneManagerSurvivesLoadsAndALaterCopyIsDestroyed) {
    world.LoadSceneFromJson("Splash", FirstScene(), engine::LoadSceneMode::Single);
    // The manager made by the fixture wins over the one arriving with this scene, so pointers to
    // it stay valid across the load.
    EXPECT_EQ(&AudioManager::Instance(), manager);
    EXPECT_EQ(engine::FindObjectsOfType<AudioManager>().size(), 1u);
    EXPECT_EQ(manager->effectSources().size(), 20u);
}

TEST(SoundManagerUnconfigured, ABareManagerIsMadeOnFirstUseWithoutAMixer) {
    engine::World world;
    engine::LogCapture log;
    AudioManager& bare = AudioManager::Instance();
    EXPECT_EQ(bare.gameObject().name(), "_AudioManager");
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "no mixer"));
    // The positional pool is copied from a template source, which a manager created on demand does
    // not have, so the pool stays empty.
    EXPECT_TRUE(bare.effect3DSources().empty());
    bare.SetBGMVoulme(0.5f);  // nothing to set, nothing fails
    // Without a mixer the sources are still built and can play; only the group volumes have
    // nothing to act on.
    EXPECT_TRUE(bare.PlayBGMClip(AudioClip::Find("BGM_Main"), true, 1));
}

TEST(SoundManagerUnconfigured, AMixerWithoutAGroupRoutesThatPoolToItsMaster) {
    engine::World world;
    // Defines Master and BGM only, so the other pools have no group of their own to find.
    auto mixer = engine::AudioMixer::Create("test/SmallMixer", engine::Json::parse(R"({"groups": [
        {"name": "Master", "volume": "Master"}, {"name": "BGM", "parent": "Master", "volume": "BGM"}]})"));
    engine::LogCapture log;
    world.LoadSceneFromJson("Test", engine::Json::parse(R"({"objects": [{"name": "Sound", "components": [
        {"type": "AudioManager", "audioMixer": "test/SmallMixer"}]}]})"),
                            engine::LoadSceneMode::Single);
    AudioManager& m = AudioManager::Instance();
    EXPECT_EQ(m.bgmSources()[0].src->outputAudioMixerGroup()->name(), "BGM");
    // The missing group costs a warning and not the sound: the pool plays through Master and
    // follows its level alone.
    EXPECT_EQ(m.effectSources()[0].src->outputAudioMixerGroup()->name(), "Master");
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "has no group Effect"));
}
