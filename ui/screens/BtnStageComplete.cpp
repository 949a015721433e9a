/*
 * Recomputes the stage display from the current Stage each time UpdateProgress runs, which both
 * Init and Start lead to. The tutorial message appears late through delayTime: UpdateProgress
 * loads it and turns stepping on, then Update counts it down and turns stepping off again. The
 * stored milestone code keeps repeated refreshes from reporting the same progress twice.
 */
#include "ui/screens/BtnStageComplete.h"

#include "core/helpers/GameObjectUtility.h"
#include "core/helpers/Utility.h"
#include "online/userlog/QZRNetworkManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"
#include "simulation/Stage.h"
#include "simulation/TutorialManager.h"

namespace {

using Step = TutorialManager::eTutorialStep;
const engine::Color CompleteTint{181 / 255.0f, 1.0f, 45 / 255.0f, 1};
const engine::Color ProgressTint{1.0f, 193 / 255.0f, 56 / 255.0f, 1};

}  // namespace

// For stage 2003 the base is (2 * 10 + 3) * 10000 - 100000 = 130000, so level 40 of 50 gives
// 130400 and the full 50 gives 130500. The completion rule runs second and replaces a milestone
// found at the same level.
int BtnStageComplete::FunnelCode(int stageID, int c, int m) {
    const int g = stageID / 1000;
    const int r = stageID % 1000;
    const int base = (g * 10 + r) * 10000 - 100000;
    int code = 0;
    if (c % 10 == 0 && r >= 2) code = c % 20 != 0 ? base : base + c * 10;
    if (c == m && stageID >= 2000) code = base + m * 10;
    return code;
}

void BtnStageComplete::UpdateProgress(bool sendFunnel) {
    Stage* stage = Stage::Instance_noneCreate();
    if (!stage) return;
    const int m = stage->GetBuildingMaxLevel();
    const int c = stage->GetBuildingCurrentsLevel();
    GameObjectUtility::SafeTextFormat(processivity.get(), "{0}/{1}", c, m);
    if (sendFunnel && engine::PlayerPrefs::GetInt("StageRound", 0) == 0 && stage->RefStageData()) {
        const int code = FunnelCode(stage->RefStageData()->StageID(), c, m);
        // A code goes out only when it exceeds the stored one, so a refresh at an unchanged level
        // sends nothing.
        if (code > 0 && code > engine::PlayerPrefs::GetInt(LastUpgradeLevelKey, 0)) {
            QZRNetworkManager::Instance().SendLogFunnel(code);
            engine::PlayerPrefs::SetInt(LastUpgradeLevelKey, code);
        }
    }
    bool complete = false;
    // With a maximum of 0 the division is skipped, and 0 of 0 does not count as complete.
    if (m > 0) {
        GameObjectUtility::SafeValue(slider.get(), static_cast<float>(c) / static_cast<float>(m));
        complete = c == m;
        if (widgets::Sprite* tinted = sprite.get()) tinted->color = complete ? CompleteTint : ProgressTint;
    }
    GameObjectUtility::SafeSetActive(noti1, complete);
    GameObjectUtility::SafeSetActive(noti2, complete);
    TutorialManager& tutorial = TutorialManager::Instance();
    const int step = tutorial.GetTutorialStep();
    if (step == static_cast<int>(Step::eWait10Level)) {
        // While the message is still hidden, another refresh starts the one-second wait again.
        if (!GameObjectUtility::IsSafeActive(tutorialMessage)) {
            delayTime = 1;
            SetStepping(true);
        }
    } else {
        GameObjectUtility::SafeSetActive(tutorialMessage, false);
    }
    if (step == static_cast<int>(Step::eChapter1Complete)) {
        // Moving the step on first keeps the next refresh from opening the tutorial screen again.
        tutorial.SetTutorialStep(Step::eChapter1Complete2, 0);
        tutorial.TutoscreenUpdate(currentStage.get(), true, false, 0.1f);
    }
}

void BtnStageComplete::Update() {
    if (delayTime <= 0) {
        SetStepping(false);  // out of the frame walk until there is work again
        return;
    }
    delayTime -= engine::Time::deltaTime();
    if (delayTime <= 0) GameObjectUtility::SafeSetActive(tutorialMessage, true);
}
