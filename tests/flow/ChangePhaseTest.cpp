/*
 * Pins down the order in which PhaseManager::ChangePhase does its work. Two recording phases, A
 * and B, write a line to a shared log from each of their hooks, and the enter and leave lines
 * include a snapshot of time scale, phases, sounds, popup and music. Since the hooks run in the
 * middle of the change, comparing the log with the expected lines shows which steps were already
 * done at that point. The scene and the popup are built from JSON, and the tests clear the log
 * before the change they want to look at.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/sound/AudioManager.h"
#include "flow/PhaseManager.h"
#include "platform/engine/Json.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "support/TempFolder.h"
#include "support/TestComponent.h"
#include "support/UiRoot.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanelManager.h"
#include "ui/screens/PanelLoading.h"

namespace {

// One log shared by the phases and the tests. It lives as long as the process, so SetUp has to
// clear it between tests.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Pool entries may have no source yet, hence the null check before asking whether one plays.
bool AnyPlaying(const std::vector<AudioManager::AudioSourceClip>& pool) {
    for (const auto& entry : pool)
        if (entry.src && entry.src->isPlaying()) return true;
    return false;
}

// What a hook sees of the state that ChangePhase changes around it.
std::string Seen() {
    AudioManager& audio = AudioManager::Instance();
    PhaseManager& phases = PhaseManager::Instance();
    // The popup is fetched by name each time; if there is none, the snapshot shows popup=0, the
    // same as for a closed one.
    UIPopupPanel* popup = PrefabManager::Instance().Get<UIPopupPanel>("TestPopup");
    AudioManager::AudioClipPtr bgm = audio.FindPlayingBGMClip();
    std::ostringstream out;
    // Flags print as 0 or 1, so the expected strings in the tests read fx=1, not fx=true.
    out << " scale=" << engine::Time::timeScale() << " last=" << ToString(phases.LastPhase())
        << " current=" << ToString(phases.CurrentPhase()) << " fx=" << AnyPlaying(audio.effectSources())
        << " amb=" << AnyPlaying(audio.ambSources()) << " popup=" << (popup && popup->_activeSelf())
        << " bgm=" << (bgm ? bgm->name() : "-");
    return out.str();
}

// A phase whose hooks only write to the log. The label comes from the scene's JSON through Fields,
// and tells A's lines from B's.
struct RecordingPhase : PhaseBase {
    std::string label;
    static constexpr auto Fields() { return engine::FieldList(engine::F("label", &RecordingPhase::label)); }

    void OnEnable() override { Log().push_back(label + ".OnEnable"); }
    void OnDisable() override { Log().push_back(label + ".OnDisable"); }
    void OnInit() override { Log().push_back(label + ".OnInit"); }
    void OnEnter() override {
        // IsEnter and PhaseCount are read inside the hook, so a line such as "enter=1 count=1"
        // shows that both were updated before OnEnter ran.
        Log().push_back(label + ".OnEnter enter=" + std::to_string(IsEnter()) + " count=" + std::to_string(PhaseCount()) +
                        Seen());
    }
    void OnLeave() override { Log().push_back(label + ".OnLeave enter=" + std::to_string(IsEnter()) + Seen()); }
};

// Registers the recording phases as Title and Ready and starts nothing.
struct RecordingPhaseManager : PhaseManager {
    void InitPhase() override {
        // The search has to include inactive objects, because the scene creates A and B hidden. A
        // label other than "A" is registered as Ready.
        for (RecordingPhase* phase : engine::FindObjectsOfType<RecordingPhase>(true))
            RegisterPhase(phase->label == "A" ? Phase::Title : Phase::Ready, phase);
    }
};

// The scene names both types as strings, so they must be registered before it can be loaded.
WHISK_TEST_COMPONENT(RecordingPhase, engine::Behaviour);
WHISK_TEST_COMPONENT(RecordingPhaseManager, PhaseManager);

// Builds a world with the UI root, the managers, the audio manager's template and the two phases.
// The two folders hold the world's data and the generated popup template.
class ChangePhaseFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resources.Write("resources/UI/Prefabs/TestPopup.json",
                        R"({"name": "TestPopup", "components": [{"type": "Panel"}, {"type": "UIPopupPanel"}]})");
        // Templates are cached beyond a single world, so without this a test could get the popup
        // cached by an earlier one instead of the file just written.
        engine::Template::ClearCache();
        engine::WorldOptions options;
        options.services.dataFolder = data.path();
        options.services.generatedDataFolder = resources.path();
        world = std::make_unique<engine::World>(options);
        // Cleared before the scene loads, so that a hook fired during loading would stay in the
        // log and fail the check that registered phases stay hidden.
        Log().clear();
        // Phase values 0 and 1 are Title and Ready. They share one clip and differ in bgmVol, so a
        // change between them can show the music going on at another volume.
        world->LoadSceneFromJson("phases", UiRootScene(engine::Json::parse(R"([
            {"name": "PrefabManager", "components": [{"type": "PrefabManager"}]},
            {"name": "UIPopupPanelManager", "components": [{"type": "UIPopupPanelManager"}]},
            {"template": "Managers/AudioManager"},
            {"name": "A", "active": false, "components": [{"type": "RecordingPhase", "label": "A"}]},
            {"name": "B", "active": false, "components": [{"type": "RecordingPhase", "label": "B"}]},
            {"name": "Phases", "components": [{"type": "RecordingPhaseManager", "phaseInfo": [
                {"phase": 0, "bgmAudioClip": "BGM_Title"},
                {"phase": 1, "bgmAudioClip": "BGM_Title", "bgmVol": 0.5}]}]}])")),
                                  engine::LoadSceneMode::Single);
        UIPopupPanelManager::Instance().Init();
    }

    // Gives ChangePhase something to close and stop: an open popup, a playing effect and a playing
    // ambience. In the snapshot these are popup=1, fx=1 and amb=1.
    void OpenPopupAndSounds() {
        UIPopupPanelManager::PlayPopup(PrefabManager::Instance().Get<UIPopupPanel>("TestPopup"), false,
                                       UIPopupLevel::Bottom, true);
        AudioManager::Instance().PlaySound(CommonDefine::SoundTypes::Purchase, true, 1);
        AudioManager::Instance().PlayAMBClip(engine::AudioClip::Find("Rain"), true, 1);
    }

    TempFolder data;
    TempFolder resources;
    // Declared after the folders, so it is destroyed before them and can still write to its data
    // folder on the way out.
    std::unique_ptr<engine::World> world;
};

}  // namespace

TEST_F(ChangePhaseFixture, RunsItsStepsInOrder) {
    EXPECT_TRUE(Log().empty()) << "registered phases stay hidden";
    PhaseManager& phases = PhaseManager::Instance();
    EXPECT_EQ(phases.CurrentPhaseCount(), 0) << "no current phase yet";

    phases.ChangePhase(Phase::Title, true, true, true, true, 0);
    world->RunFrames(3);
    OpenPopupAndSounds();
    // A scale other than 1 makes the reset visible: A.OnLeave must already report scale=1.
    engine::Time::SetTimeScale(0.5f);
    // Drops the lines from entering Title, so the comparison below covers the second change only.
    Log().clear();

    phases.ChangePhase(Phase::Ready, true, true, true, true, 0);
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         // 1 time scale reset; 2 the old phase left (still current), then hidden
                         "A.OnLeave enter=1 scale=1 last=None current=Title fx=1 amb=1 popup=1 bgm=BGM_Title",
                         "A.OnDisable",
                         // 3 sounds stopped, 4 panels closed, 5 phases recorded, 6 shown, music kept, entered
                         "B.OnEnable",
                         "B.OnEnter enter=1 count=1 scale=1 last=Title current=Ready fx=0 amb=0 popup=0 bgm=BGM_Title",
                     }));
    EXPECT_EQ(phases.CurrentPhaseCount(), 1);
    // A still reports enter=1 within its own OnLeave; the flag falls only afterwards.
    EXPECT_FALSE(phases.GetPhaseBase(Phase::Title)->IsEnter());
}

TEST_F(ChangePhaseFixture, FlagsKeepSoundsAndPanelsAndTheSameClipGoesOn) {
    PhaseManager& phases = PhaseManager::Instance();
    phases.ChangePhase(Phase::Title, true, true, true, true, 0);
    // Lets the music move on from its start, so a restart would show as a smaller position.
    world->RunFrames(30);
    OpenPopupAndSounds();
    // Keeps the pool entry itself, so that the checks after the change look at the source that was
    // playing before it.
    const AudioManager::AudioSourceClip* bgm = AudioManager::Instance().FindAudioSource(
        AudioManager::Instance().FindPlayingBGMClip(), AudioType::BGM);
    ASSERT_NE(bgm, nullptr);
    const float position = bgm->src->time();
    Log().clear();

    phases.ChangePhase(Phase::Ready, true, false, false, false, 0);
    // With the last three flags false, the effect, the ambience and the popup are all still there
    // when B is entered.
    EXPECT_EQ(Log().back(), "B.OnEnter enter=1 count=1 scale=1 last=Title current=Ready fx=1 amb=1 popup=1 bgm=BGM_Title");
    EXPECT_GE(bgm->src->time(), position) << "the same clip is not restarted";
    EXPECT_FLOAT_EQ(bgm->src->volume(), AudioManager::Instance().BGMVolume() * 0.5f) << "only its volume changes";
}

TEST_F(ChangePhaseFixture, ChangingToTheCurrentPhaseLeavesAndEntersItAgain) {
    PhaseManager& phases = PhaseManager::Instance();
    phases.ChangePhase(Phase::Title, true, true, true, true, 0);
    Log().clear();
    phases.ChangePhase(Phase::Title, true, true, true, true, 0);
    // Leave, disable, enable and enter: the current phase goes through the full sequence, not a
    // shortcut. Its count rises to 2, and the last phase equals the current one.
    ASSERT_EQ(Log().size(), 4u);
    EXPECT_EQ(Log()[0].substr(0, 10), "A.OnLeave ");
    EXPECT_EQ(Log()[3].substr(0, 26), "A.OnEnter enter=1 count=2 ");
    EXPECT_EQ(phases.LastPhase(), Phase::Title);
}

TEST_F(ChangePhaseFixture, AnUnregisteredTargetLeavesNoActivePhaseAndKeepsTheMusic) {
    PhaseManager& phases = PhaseManager::Instance();
    phases.ChangePhase(Phase::Title, true, true, true, true, 0);
    Log().clear();
    // No phase is registered for Main. Title is still left and hidden and Main becomes current,
    // but there is no phase object to enter, so the count is 0.
    phases.ChangePhase(Phase::Main, true, true, true, true, 0);
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "A.OnLeave enter=1 scale=1 last=None current=Title fx=0 amb=0 popup=0 bgm=BGM_Title",
                         "A.OnDisable"}));
    EXPECT_EQ(phases.CurrentPhase(), Phase::Main);
    EXPECT_EQ(phases.CurrentPhaseCount(), 0);
    EXPECT_EQ(AudioManager::Instance().FindPlayingBGMClip()->name(), "BGM_Title");
}

TEST_F(ChangePhaseFixture, TheLoadingPanelShowsTheVersionOnlyRightAfterTheTitle) {
    PhaseManager& phases = PhaseManager::Instance();
    ASSERT_TRUE(PanelLoading::isVersionShown) << "the phase manager tells the loading panel at start";
    // The phase before decides, not the target alone: Ready shows the version when it follows
    // Title, but not when it follows Ready. The steps run in one world, each building on the one
    // before.
    const std::pair<Phase, bool> steps[] = {{Phase::Title, false}, {Phase::Ready, true}, {Phase::Title, false},
                                            {Phase::Ready, true}, {Phase::Ready, false}};
    for (auto [phase, shown] : steps) {
        phases.ChangePhase(phase, false, true, true, true, 0);
        EXPECT_EQ(PanelLoading::isVersionShown(), shown) << ToString(phase);
    }
}
