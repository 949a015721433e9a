#pragma once
#include "core/singletons/Singleton.h"
#include "platform/engine/GameObject.h"

// The tutorial's step: read once per run from the preference "TutorialStep" (resumed at a step
// that can be replayed), applied at once or reserved for later, ticked by the stage every frame
// while the step is 34 or lower. The highlight screen and the tutorial popup follow with the
// tutorial feature; their calls do nothing yet.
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

    // Reads the saved step on the first call; returns the step.
    int LoadTutorial();
    bool Loaded() const { return _loaded; }
    int GetTutorialStep();
    bool IsTutorialStep(eTutorialStep step) { return GetTutorialStep() >= static_cast<int>(step); }
    // time > 0 reserves the step for that many seconds later (replacing a reservation);
    // otherwise the step applies at once.
    void SetTutorialStep(eTutorialStep step, float time);
    void SetTutorialStep(int step);
    // Applies a reserved step once its time has run out (scaled frame time).
    void Update();

    void TutoscreenUpdate(engine::GameObject* /*go*/, bool /*is2d*/, bool /*delay*/, float /*delaytime*/) {}
    void TutoscreenBackup(engine::GameObject* /*go*/, bool /*is2d*/, bool /*isDelay*/) {}
    void TutoscreenClose() {}

    // Forgets the loaded step (a test starting a fresh run).
    void Reset();

private:
    int TutorialStep = 0;
    bool _loaded = false;
    float _waitTime = 0;
    eTutorialStep _reservatedStep = eTutorialStep::eStart;
};
