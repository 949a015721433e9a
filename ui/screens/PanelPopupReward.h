#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Grid.h"
#include "simulation/StageReward.h"
#include "ui/framework/UIPopupPanel.h"

// The stage reward at the campfire: lists the rewards, and its button advances to the next
// stage (stored in the preferences, then the ready phase loads it) and credits the gems.
class PanelPopupReward : public UIPopupPanel {
public:
    engine::Ref<engine::GameObject> _btnClose;
    engine::Ref<engine::GameObject> _btnReward;
    engine::Ref<widgets::Grid> grid;
    // The rewards of the present showing; the ones credited.
    std::vector<StageReward> stageRewardList;

    template <class Self = PanelPopupReward>
    static constexpr auto Fields() {
        return engine::FieldList(UIPopupPanel::Fields<Self>(), engine::F("_btnClose", &Self::_btnClose),
                                 engine::F("_btnReward", &Self::_btnReward),
                                 engine::F("grid", &Self::grid));
    }

    void Awake() override;
    void SetReward(const std::vector<StageReward>* rewards);
    void AddReward(StageReward::RewardType type, int64_t count);
    // The stage advance; acts once per showing.
    void RewardAndClose();
    void GetReward();

protected:
    void OnIn(bool isFirstCall) override;
    void OnOut(bool isCloseAll) override;

private:
    bool m_claimed = false;
};
