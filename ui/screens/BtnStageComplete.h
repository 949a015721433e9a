#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"


// The stage progress button: the total level of the stage's dishes over their total maximum,
// a gauge tinted by completion, and in the first round the progress milestones reported to
// analytics once each (the preference "LastUpgradeLevel" keeps the last code reported).
class BtnStageComplete : public engine::Behaviour {
public:
    static constexpr const char* LastUpgradeLevelKey = "LastUpgradeLevel";

    engine::Ref<engine::GameObject> noti1;
    engine::Ref<engine::GameObject> noti2;
    engine::Ref<widgets::ProgressBar> slider;
    engine::Ref<widgets::Sprite> sprite;
    engine::Ref<widgets::Label> processivity;
    engine::Ref<engine::GameObject> currentStage;
    engine::Ref<engine::GameObject> otherStage;
    engine::Ref<engine::GameObject> tutorialMessage;
    float delayTime = 0;

    template <class B = BtnStageComplete>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("noti1", &B::noti1), engine::F("noti2", &B::noti2),
                                 engine::F("slider", &B::slider), engine::F("sprite", &B::sprite),
                                 engine::F("processivity", &B::processivity), engine::F("currentStage", &B::currentStage),
                                 engine::F("otherStage", &B::otherStage),
                                 engine::F("tutorialMessage", &B::tutorialMessage), engine::F("delayTime", &B::delayTime));
    }

    void Init(bool sendFunnel) { UpdateProgress(sendFunnel); }
    void UpdateProgress(bool sendFunnel);
    // The milestone code of a stage at a total level c of its maximum m (0: none to report).
    static int FunnelCode(int stageID, int c, int m);

    void Start() override { UpdateProgress(false); }
    void Update() override;
};
