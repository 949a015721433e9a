/*
 * Picks the icon's sprite name from the reward type and writes the count behind an x, so a count
 * of 50 reads x50.
 */
#include "ui/screens/RewardItem.h"

#include "core/helpers/GameObjectUtility.h"

void RewardItem::SetItem(StageReward::RewardType type, int64_t count) {
    const char* sprite = type == StageReward::RewardType::Coin  ? "Main_Icon_Coin"
                         : type == StageReward::RewardType::Gem ? "Main_Icon_Dia"
                                                                : "";
    GameObjectUtility::SafeSpriteName(icon.get(), sprite);
    GameObjectUtility::SafeTextFormat(labelCount.get(), "x{0}", count);
}
