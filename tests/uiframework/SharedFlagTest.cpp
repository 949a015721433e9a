#include <gtest/gtest.h>

#include "core/events/SharedFlag.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

TEST(SharedFlag, StaysOnUntilTheLastLiveHolderLetsGo) {
    engine::World world;
    engine::GameObject* collection = engine::GameObject::Create("Collection");
    engine::GameObject* reward = engine::GameObject::Create("Reward");
    SharedFlag offFx;
    offFx.Set(collection, true);
    offFx.Set(collection, true);  // counts once
    offFx.Set(reward, true);
    offFx.Set(collection, false);
    EXPECT_TRUE(offFx);  // the reward popup still covers the counters
    offFx.Release(collection);  // not a holder any more: nothing
    EXPECT_EQ(offFx.holderCount(), 1);
    engine::DestroyImmediate(reward);  // gone without letting go
    EXPECT_FALSE(offFx);
    offFx.Hold(nullptr);
    EXPECT_FALSE(offFx);
}
