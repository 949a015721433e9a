#include "simulation/TutorialManager.h"

#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "simulation/Stage.h"

namespace {

// The step a saved step resumes at: the start of the part of the tutorial it belongs to.
int ResumedStep(int saved) {
    if (saved <= 4) return 0;
    if (saved == 6 || saved == 7) return 7;
    if (saved == 8 || saved == 9) return 8;
    if (saved == 10 || saved == 11) return 11;
    if (saved == 12 || saved == 13) return 12;
    if (saved == 14) return 15;
    if (saved == 19 || saved == 20) return 21;
    if (saved == 24 || saved == 25) return 23;
    if (saved == 30) return 29;
    if (saved >= 31 && saved <= 33) return 32;
    return saved;
}

}  // namespace

int TutorialManager::LoadTutorial() {
    if (!_loaded) {
        _loaded = true;
        TutorialStep = ResumedStep(engine::PlayerPrefs::GetInt(TutorialKey, 0));
    }
    return TutorialStep;
}

int TutorialManager::GetTutorialStep() { return LoadTutorial(); }

void TutorialManager::SetTutorialStep(eTutorialStep step, float time) {
    if (time > 0) {
        _reservatedStep = step;
        _waitTime = time;
        return;
    }
    SetTutorialStep(static_cast<int>(step));
}

void TutorialManager::SetTutorialStep(int step) {
    LoadTutorial();
    if (step == static_cast<int>(eTutorialStep::eMasterIdle)) SetTutorialStep(eTutorialStep::eShowMenu, 1);
    TutorialStep = step;
    if (Stage* stage = Stage::Instance_noneCreate()) stage->ChangeTutorialStep();
    engine::PlayerPrefs::SetInt(TutorialKey, step);
}

void TutorialManager::Update() {
    if (_waitTime <= 0) return;
    _waitTime -= engine::Time::deltaTime();
    if (_waitTime > 0) return;
    _waitTime = 0;
    SetTutorialStep(static_cast<int>(_reservatedStep));
}

void TutorialManager::Reset() {
    TutorialStep = 0;
    _loaded = false;
    _waitTime = 0;
    _reservatedStep = eTutorialStep::eStart;
}
