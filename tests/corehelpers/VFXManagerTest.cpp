/*
 * Checks how VFXManager looks up effects by name and hands them out from one pool per database
 * entry. A pool is filled on first use, then rotates through its objects, or grows when the caller
 * asks for that. Each test makes its world before it asks for the manager.
 */
#include <gtest/gtest.h>

#include "core/effects/VFXManager.h"
#include "platform/engine/World.h"

namespace {

TEST(VFXManagerTest, LoadsTheBuiltInDatabase) {
    engine::World world;
    VFXManager& manager = VFXManager::Instance();
    ASSERT_TRUE(manager.Database.has_value());
    EXPECT_EQ(manager.vfxs.size(), manager.Database->Entries.size());
    EXPECT_EQ(VFXManager::GetVFXIndex("sparkle"), 0);
    // Names match whatever their case, and the index is the entry's place in the database.
    EXPECT_EQ(VFXManager::GetVFXIndex("SMOKE"), 1);
    EXPECT_EQ(VFXManager::GetVFXIndex("Fire"), -1);
    EXPECT_EQ(VFXManager::GetVFX("Fire", false), nullptr);
}

TEST(VFXManagerTest, PoolRotatesAndGrowsOnRequest) {
    engine::World world;
    VFXManager& manager = VFXManager::Instance();
    const std::shared_ptr<VFXManager::VFX> first = VFXManager::GetVFX("Sparkle", false);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(manager.vfxs[0].size(), 3u);  // filled to its pool size on first use
    ASSERT_TRUE(first->Effect);
    EXPECT_FALSE(first->Effect->activeSelf());
    EXPECT_EQ(first->Effect->transform().parent(), &manager.transform());
    EXPECT_EQ(first->Sound, "FX_Sparkle");
    EXPECT_EQ(first->Type, VFXData::AttachTypes::Head);
    EXPECT_TRUE(first->Used);

    // Two more requests use up the pool of three, so the fourth comes round to the first object,
    // although it is still marked used.
    VFXManager::GetVFX("Sparkle", false);
    VFXManager::GetVFX("Sparkle", false);
    EXPECT_EQ(VFXManager::GetVFX("Sparkle", false), first);  // the oldest again
    const std::shared_ptr<VFXManager::VFX> grown = VFXManager::GetVFX("Sparkle", true);
    EXPECT_NE(grown, first);
    EXPECT_EQ(manager.vfxs[0].size(), 4u);
    VFXManager::GetVFX("Sparkle", true);
    EXPECT_EQ(manager.vfxs[0].size(), 5u);

    // Shown and detached on purpose, so that Remove has to both hide the effect and bring it back
    // under the manager.
    first->Effect->SetActive(true);
    first->Effect->transform().SetParent(nullptr);
    first->Remove();
    EXPECT_FALSE(first->Used);
    EXPECT_FALSE(first->Effect->activeSelf());
    EXPECT_EQ(first->Effect->transform().parent(), &manager.transform());

    const auto cheer = VFXManager::GetVFX("cheer", false);
    ASSERT_NE(cheer, nullptr);
    EXPECT_FALSE(cheer->Effect);  // an entry without a template

    VFXManager::Clear();
    EXPECT_TRUE(manager.vfxs[0].empty());
    // The lists are empty right after Clear; the child objects are counted only once the world has
    // stepped.
    world.Step();
    EXPECT_EQ(manager.transform().childCount(), 0);
    EXPECT_NE(VFXManager::GetVFX("Sparkle", false), nullptr);  // refills
}

}  // namespace
