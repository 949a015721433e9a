/*
 * This component sits on the line template: RewardList::AddLine makes a line, looks the component
 * up on it and passes the reward to SetItem.
 */
#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "simulation/StageReward.h"

// One line of a reward list: the currency icon and the count.
class RewardItem : public engine::Behaviour {
public:
    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> labelCount;

    template <class Self = RewardItem>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("icon", &Self::icon), engine::F("labelCount", &Self::labelCount));
    }

    // Overwrites both the icon and the count, so a line can be given another reward.
    void SetItem(StageReward::RewardType type, int64_t count);
};
