#pragma once
#include <cstdint>

// One reward of completing a stage. Only gems are credited; coins are shown.
class StageReward {
public:
    enum class RewardType : int { None = -1, Coin = 0, Gem = 1 };

    StageReward(RewardType type, int64_t amount) : Type(type), Amount(amount) {}

    RewardType Type;
    int64_t Amount;
};
