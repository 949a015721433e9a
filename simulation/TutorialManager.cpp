/*
 * Moves the player through numbered tutorial steps, stores the step reached in PlayerPrefs and
 * drives the highlight screen, the popup and the touch blocker through StageScreens. During play a
 * step change ends in SetTutorialStep(int), which sends the funnel code, does the step's screen
 * work, stores the step and refreshes the display. Timed steps, delayed highlights and highlights
 * asked for during loading wait in one slot each until Update serves them, so a newer request
 * replaces the waiting one. A waiting target may be gone when its turn comes; the touch blocker is
 * then released.
 */
#include "simulation/TutorialManager.h"

#include <string>

#include "online/services/AdJustManager.h"
#include "online/userlog/QZRNetworkManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "simulation/BuildingScreen.h"
#include "simulation/Stage.h"
#include "simulation/StageScreens.h"
#include "simulation/TutorialScreens.h"

namespace {

using Step = TutorialManager::eTutorialStep;
constexpr int kLastStep = static_cast<int>(Step::eComplete);

// The step a saved step resumes at: the start of the part of the tutorial it belongs to. A
// stored step above the last counts as the last.
int ResumedStep(int saved) {
    // The ranges send some steps back and others forward: 30 resumes at 29, but 14 at 15. A step
    // landed on, such as 15 or 32, resumes as itself, as do the steps not listed.
    if (saved > kLastStep) return kLastStep;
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

// A resume that jumps past a milestone passes its code on again.
bool ResendsFunnel(int saved) { return saved == 14 || saved == 19 || saved == 20 || (saved >= 31 && saved <= 33); }

// The funnel code of a step, 0 for none.
int FunnelCode(int step) {
    switch (step) {
        case 1: return 1010;
        case 5: return 1020;
        case 7: return 1030;
        case 10: return 1040;
        case 11: return 1045;
        case 15: return 1050;
        case 16: return 1060;
        case 17: return 1070;
        case 21: return 1080;
        case 22: return 1090;
        case 26: return 1100;
        case 27: return 2010;
        case 28: return 2020;
        case 32: return 2030;
        case 34: return 2040;
        default: return 0;
    }
}

struct Window {
    float width, height, offsetX, offsetY;
};

// The highlight window of a step.
Window WindowOf(int step) {
    // Width and height come first, then the offsets: step 4 gives a window of 300 by 380 with
    // offsetY 80, and a step without a case gets 186 by 186 with no offset.
    switch (step) {
        case 3: case 8: case 14: case 20: case 31: return {150, 150, 0, 0};
        case 4: case 9: return {300, 380, 0, 80};
        case 5: return {250, 250, -30, 30};
        case 12: case 18: case 29: return {220, 220, 0, 0};
        case 13: case 19: return {320, 200, 0, 0};
        case 15: case 21: return {250, 250, 0, 40};
        case 27: return {300, 250, 0, -30};
        case 30: return {380, 200, 0, 0};
        default: return {186, 186, 0, 0};
    }
}

StageScreens& Screens() { return StageScreens::Current(); }

}  // namespace

int TutorialManager::LoadSavedStep() {
    _loaded = true;
    const int saved = engine::PlayerPrefs::GetInt(TutorialKey, 0);
    // Only the field is set: the resumed step's screen work is not run, and the preference keeps
    // the saved number until the next SetTutorialStep.
    TutorialStep = ResumedStep(saved);
    if (saved > kLastStep)
        engine::Log::Warning("tutorial: stored step " + std::to_string(saved) + " is past the last, counts as " +
                             std::to_string(kLastStep));
    if (engine::PlayerPrefs::HasKey(TutorialKey))
        engine::Log::Info("tutorial: resumed at " + std::to_string(TutorialStep) + " from " + std::to_string(saved));
    // A saved 14 resumes at 15 and sends 1050; a saved 30 resumes at 29 and sends nothing.
    if (ResendsFunnel(saved)) SendFunnel(TutorialStep);
    return TutorialStep;
}

void TutorialManager::SetTutorialStep(eTutorialStep step, float time) {
    // A time above 0 only parks the step; the current one stays in force until Update has counted
    // the time down.
    if (time > 0) {
        _reservatedStep = step;
        _waitTime = time;
        return;
    }
    SetTutorialStep(static_cast<int>(step));
}

void TutorialManager::SetTutorialStep(int step) {
    LoadTutorial();
    SendFunnel(step);
    switch (step) {
        // Parks eShowMenu for one second and returns, so step 2 itself is still set and stored
        // below.
        case 2: SetTutorialStep(Step::eShowMenu, 1); break;
        case 5: case 8: CloseBuildingTutorial(); break;
        case 6: case 15: case 16: case 21: case 22: case 25: case 28: case 32: TutoscreenClose(); break;
        case 9:
            if (TutorialPopupScreen* popup = Screens().TutorialPopup()) {
                popup->SetType(1);
                popup->Show();
                if (TutorialSpotlight* spotlight = Screens().Spotlight()) popup->SetPos(&spotlight->Object(), {420, 0, 0});
            }
            break;
        case 10:
            // Closes first, since TutoscreenClose also closes the popup and would take away the
            // one shown next.
            TutoscreenClose();
            ShowPopup(3, 0, 190);
            break;
        case 11:
            ClearPopup();
            TutoscreenClose();
            break;
        case 33:
            CloseNonTutorialUI();
            ShowPopup(2, 0, 190);
            break;
        case 34:
            TutoscreenClose();
            ClearPopup();
            break;
        default: break;
    }
    // Set before the stage and the main screen are told, so that they read the new step. The
    // screen work above still ran under the old one.
    TutorialStep = step;
    if (Stage* stage = Stage::Instance_noneCreate()) stage->ChangeTutorialStep();
    engine::PlayerPrefs::SetInt(TutorialKey, step);
    engine::Log::Info("tutorial: step " + std::to_string(step));
    Refresh();
}

void TutorialManager::NextTutorialStep() {
    const int step = GetTutorialStep();
    // At the last step this does nothing, so the step never runs past the end from here.
    if (step < kLastStep) SetTutorialStep(step + 1);
}

void TutorialManager::ShowPopup(int type, float x, float y) {
    TutorialPopupScreen* popup = Screens().TutorialPopup();
    if (!popup) return;
    // An open popup is closed first, so the new type is set before it is shown again.
    if (popup->IsShown()) popup->CloseNow();
    popup->SetType(type);
    popup->Show();
    if (TutorialSpotlight* spotlight = Screens().Spotlight()) popup->SetPos(&spotlight->Object(), {x, y, 0});
}

void TutorialManager::ClearPopup() {
    TutorialPopupScreen* popup = Screens().TutorialPopup();
    if (!popup) return;
    // Lets go of the highlight object as anchor before closing.
    popup->SetPos(nullptr, {0, 0, 0});
    popup->CloseNow();
}

void TutorialManager::Update() {
    // Past this step nothing parked is served any more, neither a highlight nor a timed step.
    if (LoadTutorial() > static_cast<int>(Step::eChapter2Complete)) return;
    if (is_loading) {
        const std::optional<bool> loading = Screens().LoadingShown();
        // A loading panel that does not exist gives no answer, and the wait goes on; only one that
        // exists and is hidden ends it.
        if (loading && !*loading) {
            is_loading = false;
            TutoscreenRestore();
        }
    }
    if (_delayTime > 0) {
        _delayTime -= engine::Time::deltaTime();
        // The timed step below stands still while a highlight is delayed, so the times add up: a
        // delay of 0.1 and a wait of 1 bring the step after about 1.1 seconds.
        if (_delayTime > 0) return;
        // The flag tells a target that has gone from no target waiting; the empty reference alone
        // looks the same in both cases.
        if (hasDelayTarget) {
            hasDelayTarget = false;
            if (engine::GameObject* target = screenTargetdelay.get()) {
                _TutoscreenUpdate(target, is_2dDelay);
            } else {
                // The object went away meanwhile: nothing to show, so nothing may stay blocked.
                Screens().CloseTouchDefence();
            }
            screenTargetdelay = nullptr;
        }
    }
    if (_waitTime > 0) {
        _waitTime -= engine::Time::deltaTime();
        if (_waitTime > 0) return;
        // Cleared before the step is set, not after: setting step 2 parks another step with its
        // own wait, which a later reset would wipe out.
        _waitTime = 0;
        SetTutorialStep(static_cast<int>(_reservatedStep));
    }
}

void TutorialManager::TutoscreenUpdate(engine::GameObject* go, bool is_2d, bool delay, float delaytime) {
    const std::optional<bool> loading = Screens().LoadingShown();
    // Only a panel that exists and is shown postpones the highlight; without one it goes ahead.
    if (loading && *loading) {
        TutoscreenBackup(go, is_2d, delay);
        is_loading = true;
        return;
    }
    TutorialSpotlight* spotlight = Screens().Spotlight();
    // Aimed there already: no opening would release a blocker put up now.
    if (!delay && spotlight && go && spotlight->IsShown() && screenTarget.get() == go) return;
    // Hidden first: a screen closed while it opens releases the blocker it holds.
    if (delay && spotlight && spotlight->IsShown()) spotlight->CloseNow();
    // Without the screen nothing would ever release the blocker.
    if (spotlight && go) Screens().OpenTouchDefence(0);
    // Touches are blocked from here on, so during a delay the player cannot tap something else
    // before the highlight appears.
    if (!delay) {
        _TutoscreenUpdate(go, is_2d);
        return;
    }
    screenTargetdelay = go;
    hasDelayTarget = true;
    is_2dDelay = is_2d;
    // Must be above 0 when delay is set, since Update serves the parked target only when a running
    // countdown ends.
    _delayTime = delaytime;
}

void TutorialManager::_TutoscreenUpdate(engine::GameObject* go, bool is_2d) {
    TutorialSpotlight* spotlight = Screens().Spotlight();
    if (!spotlight || !go) return;
    // A highlight already on this object stays as it was opened, window size included.
    if (spotlight->IsShown() && screenTarget.get() == go) return;
    screenTarget = go;
    // Taken from the step in force when the highlight opens, which after a delay may be a later
    // one than when it was asked for.
    const Window w = WindowOf(TutorialStep);
    if (is_2d) spotlight->Show2DObj(*go, w.width, w.height, w.offsetX, w.offsetY);
    else spotlight->Show3DObj(*go, w.width, w.height, w.offsetX, w.offsetY);
}

void TutorialManager::TutoscreenBackup(engine::GameObject* go, bool is_2d, bool is_delay) {
    // The delay's length is not kept: a request for 0.5 seconds is repeated with the 0.1 that
    // TutoscreenRestore passes.
    screenTargetBackup = go;
    hasBackup = true;
    is_2dBackup = is_2d;
    is_delayBackup = is_delay;
}

void TutorialManager::TutoscreenRestore() {
    if (!hasBackup) return;
    // Cleared before the request is repeated, because TutoscreenUpdate may back it up again if
    // loading is shown once more.
    hasBackup = false;
    engine::GameObject* target = screenTargetBackup.get();
    screenTargetBackup = nullptr;
    if (!target) {
        Screens().CloseTouchDefence();
        return;
    }
    TutoscreenUpdate(target, is_2dBackup, is_delayBackup, 0.1f);
}

void TutorialManager::TutoScreenInit() {
    if (TutorialSpotlight* spotlight = Screens().Spotlight()) spotlight->InitParent();
}

void TutorialManager::TutoscreenClose() {
    // Released here directly, as a blocker put up for a delayed highlight has no open screen yet
    // that could release it.
    Screens().CloseTouchDefence();
    if (TutorialSpotlight* spotlight = Screens().Spotlight(); spotlight && spotlight->IsShown()) spotlight->CloseNow();
    if (TutorialPopupScreen* popup = Screens().TutorialPopup()) popup->CloseNow();
}

bool TutorialManager::IsScreenLock() {
    TutorialSpotlight* spotlight = Screens().Spotlight();
    return spotlight && spotlight->IsShown();
}

void TutorialManager::CloseBuildingTutorial() {
    if (BuildingScreen* buildings = Screens().Buildings()) buildings->CloseBuildingTutorial();
}

void TutorialManager::CloseNonTutorialUI() {
    Screens().CloseNonTutorialPopups();
    CloseBuildingTutorial();
}

void TutorialManager::CloseTutorialUI() {
    TutoscreenClose();
    if (TutorialPopupScreen* popup = Screens().TutorialPopup()) popup->CloseNow();
}

void TutorialManager::Refresh() { Screens().RefreshMainTutorial(); }

void TutorialManager::TutorialSkip() {
    // Jumps straight to the last step, so the funnel codes of the steps passed over are not sent;
    // the screens still open are closed after it.
    SetTutorialStep(kLastStep);
    CloseTutorialUI();
}

void TutorialManager::SendFunnel(int step) {
    const int code = FunnelCode(step);
    // Steps without a code end here: step 5 sends 1020, step 6 sends nothing.
    if (code == 0) return;
    if (step == static_cast<int>(Step::eChapter2Complete)) AdJustManager::Instance().TutorialComplete();
    engine::Log::Info("tutorial funnel: " + std::to_string(code));
    QZRNetworkManager::Instance().SendLogFunnel(code);
}

// Replaces the whole state, parked steps and targets included, but leaves the stored preference as
// it is.
void TutorialManager::Reset() { *this = TutorialManager(); }
