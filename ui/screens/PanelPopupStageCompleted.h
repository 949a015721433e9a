#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Texture.h"
#include "simulation/StageReward.h"
#include "ui/screens/BtnStageComplete.h"
#include "ui/framework/UIPopupPanel.h"

// The stage-completed popup: this stage and the next, whether the total building level has
// reached the clear level, and the stage reward. Its go-next button, green once the level is
// reached, starts the stage change.
class PanelPopupStageCompleted : public UIPopupPanel {
public:
    static constexpr const char* GreenButton = "Btn_NormalGreen";
    static constexpr const char* GrayButton = "Btn_NormalGray";

    engine::Ref<widgets::Texture> currentStageImage;
    engine::Ref<engine::GameObject> currentStageDefaultImage;
    engine::Ref<widgets::Label> currentStageName;
    engine::Ref<widgets::Texture> nextStageImage;
    engine::Ref<engine::GameObject> nextStageDefaultImage;
    engine::Ref<widgets::Label> nextStageName;
    engine::Ref<widgets::Label> labelMaxLevel;
    engine::Ref<engine::GameObject> btnGotoNextStage;
    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::GameObject> btnBack;
    engine::Ref<widgets::Grid> grid;
    engine::Ref<widgets::Label> labelExpansion;
    engine::Ref<widgets::Label> labelExpansionEnable;
    // The stage progress inside the popup; the first one below the panel when not set.
    engine::Ref<BtnStageComplete> _btnStageComplete;
    float pressTime = 0;
    bool press = false;

    template <class P = PanelPopupStageCompleted>
    static constexpr auto Fields() {
        return engine::FieldList(
            UIPopupPanel::Fields<P>(), engine::F("currentStageImage", &P::currentStageImage),
            engine::F("currentStageDefaultImage", &P::currentStageDefaultImage),
            engine::F("currentStageName", &P::currentStageName), engine::F("nextStageImage", &P::nextStageImage),
            engine::F("nextStageDefaultImage", &P::nextStageDefaultImage), engine::F("nextStageName", &P::nextStageName),
            engine::F("labelMaxLevel", &P::labelMaxLevel), engine::F("btnGotoNextStage", &P::btnGotoNextStage),
            engine::F("btnClose", &P::btnClose), engine::F("btnBack", &P::btnBack), engine::F("grid", &P::grid),
            engine::F("labelExpansion", &P::labelExpansion),
            engine::F("labelExpansionEnable", &P::labelExpansionEnable),
            engine::F("_btnStageComplete", &P::_btnStageComplete), engine::F("pressTime", &P::pressTime),
            engine::F("press", &P::press));
    }

    void Awake() override;
    void OnClickFunction(engine::GameObject* go);
    void NextStage();
    void SetReward(const std::vector<StageReward>* rewards);
    void AddReward(StageReward::RewardType type, int64_t count);
    // Credits the stage's gem rewards; the stage cycle credits through the reward popup instead.
    void GetReward();
    // The progress of the current total level over the maximum, with its level record.
    void UpdateStageComplete();

protected:
    void OnIn(bool isFirstCall) override;
    void OnOut(bool isCloseAll) override;

private:
    bool m_nextStageStarted = false;
};
