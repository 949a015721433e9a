#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "simulation/StageReward.h"

namespace widgets {
class Grid;
}

// A reward list in a grid: one line per reward made from a line template.
struct RewardList {
    // Replaces the grid's lines with one line per reward that is not None, in list order, and
    // lays the grid out again; answers the rewards shown.
    static std::vector<StageReward> Fill(widgets::Grid* grid, const std::vector<StageReward>& rewards,
                                         std::string_view lineTemplate);
    // One line under the grid; a template that cannot be made adds nothing.
    static void AddLine(widgets::Grid* grid, StageReward::RewardType type, int64_t count, std::string_view lineTemplate);
    // Every Gem reward of the list goes to the account, then the main screen shows the gems.
    static void CreditGems(const std::vector<StageReward>& rewards);
};
