#pragma once
#include "core/singletons/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// The tutorial: the step (0 to 35) kept in the preference "TutorialStep", read once per run and
// resumed at a step that can be replayed; steps applied at once or reserved for later; the
// highlight screen (a darkened screen with a window around the object to press) and the message
// popup; one analytics funnel code per milestone. The stage ticks it every frame while the step
// is 34 or lower. Screens are reached through StageScreens; missing ones are skipped. Timeline
// lines: "tutorial: step N", "tutorial funnel: CODE", "tutorial: resumed at R from S".
class TutorialManager : public Singleton<TutorialManager> {
public:
    static constexpr const char* TutorialKey = "TutorialStep";

    enum class eTutorialStep : int {
        eStart = 0, eFirstOrder, eMasterIdle, eShowMenu, eOpenPanelBuilding, eTapBuildingBox, eOpenBuildingBox,
        eShowUICoin, eFirstRecipt, eBuildingLevelUp, eClickToEat, eWait6Level, eFirstUpgrade, eOpenPanelUpgrade,
        eClosePanelUpgrade, eTapAlbaBox, eWait10Level, eWait13Level, eSecondUpgrade, eOpenPanelUpgrade2,
        eClosePanelUpgrade2, eTapTableBox, eWait25Level, eChapter1Complete, eChapter1Complete2, eOpenComplete,
        eChapter2Start, eShowAdBoost, eActiveAdBoost, eShowCollection, eOpenCollection, eCloseCollection,
        eCreateTip, eTabTip, eChapter2Complete, eComplete,
    };

    // Reads the saved step on the first call; returns the step. Asked many times a frame, so
    // a loaded step is answered here.
    int LoadTutorial() { return _loaded ? TutorialStep : LoadSavedStep(); }
    bool Loaded() const { return _loaded; }
    int GetTutorialStep() { return LoadTutorial(); }
    bool IsTutorialStep(eTutorialStep step) { return IsTutorialStep(static_cast<int>(step)); }
    // Whether the current step is at least `step`.
    bool IsTutorialStep(int step) { return GetTutorialStep() >= step; }
    // time > 0 reserves the step for that many seconds later (replacing a reservation);
    // otherwise the step applies at once.
    void SetTutorialStep(eTutorialStep step, float time);
    // Applies a step at once: its funnel code, its action, then stored and announced.
    void SetTutorialStep(int step);
    // Applies the step after the current one; at the last step the tutorial stays complete.
    void NextTutorialStep();
    // The frame tick: a highlight held back by the loading panel, a delayed highlight, then a
    // reserved step (which waits while a delayed highlight is pending). Scaled frame time.
    void Update();

    // Aims the highlight screen at `go` (a 2D interface object or a 3D world object), at once or
    // after `delaytime` seconds; held back while the loading panel is shown.
    void TutoscreenUpdate(engine::GameObject* go, bool is_2d, bool delay, float delaytime);
    // The same at once, with the window of the current step.
    void _TutoscreenUpdate(engine::GameObject* go, bool is_2d);
    // Keeps a highlight target to be shown later by TutoscreenRestore.
    void TutoscreenBackup(engine::GameObject* go, bool is_2d, bool is_delay);
    void TutoscreenRestore();
    void TutoScreenInit();
    // Releases the touch blocker and closes the highlight screen and the popup at once.
    void TutoscreenClose();
    // The highlight screen exists and is shown (the camera does not pan then).
    bool IsScreenLock();

    void CloseBuildingTutorial();
    void CloseNonTutorialUI();
    void CloseTutorialUI();
    void Refresh();
    // Applies the last step and closes the tutorial's screens.
    void TutorialSkip();
    // Passes the step's funnel code (if it has one) to the analytics client.
    void SendFunnel(int step);

    // Forgets the loaded step and every pending highlight (a test starting a fresh run).
    void Reset();

private:
    // The first LoadTutorial: the saved step, resumed where it can be replayed.
    int LoadSavedStep();
    // Message popup of a step: closed if shown, set to `type`, shown, placed on the highlight
    // screen's object at (x, y); and its clearing.
    void ShowPopup(int type, float x, float y);
    void ClearPopup();

    int TutorialStep = 0;
    bool _loaded = false;
    float _waitTime = 0;
    eTutorialStep _reservatedStep = eTutorialStep::eStart;
    float _delayTime = 0;
    engine::Ref<engine::GameObject> screenTarget;
    // A target is kept in the Ref; the flag tells a target that has gone from none at all.
    engine::Ref<engine::GameObject> screenTargetBackup;
    bool hasBackup = false;
    bool is_2dBackup = false;
    bool is_delayBackup = false;
    engine::Ref<engine::GameObject> screenTargetdelay;
    bool hasDelayTarget = false;
    bool is_2dDelay = false;
    bool is_loading = false;
};
