/*
 * Builds the scene the pathfinding tests run in: box obstacles described as JSON plus one grid
 * object, loaded into a world the fixture owns. Tests compose obstacles with Box and Wall, pass
 * them to Build and then work through the grid pointer it sets, which is null until then.
 */
#pragma once
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/World.h"
#include "platform/pathfinding/PathGrid.h"

// A 10 x 10 grid of 1-unit nodes centred on the origin (node (x, z) at x - 4.5, z - 4.5).
struct PathFixture : ::testing::Test {
    engine::World world;
    pathfinding::PathGrid* grid = nullptr;

    static engine::Vector3 Node(int x, int z) { return {static_cast<float>(x) - 4.5f, 0, static_cast<float>(z) - 4.5f}; }

    // A box collider of `size` centred at `center` on `layer`.
    static engine::Json Box(const char* name, engine::Vector3 center, engine::Vector3 size,
                            const char* layer = "Obstacle") {
        return {{"name", name},
                {"layer", layer},
                {"transform", {{"position", {center.x, center.y, center.z}}}},
                {"components", engine::Json::array({engine::Json{{"type", "BoxCollider"},
                                                                 {"size", {size.x, size.y, size.z}}}})}};
    }
    // A wall over the nodes of column x from row z0 to z1.
    static engine::Json Wall(const char* name, int x, int z0, int z1) {
        // z0 must not exceed z1. The wall reaches 0.25 past the centres of its end nodes: rows 0
        // to 7 give a length of 7 + 0.5 = 7.5, from z = -4.75 to 2.75, which leaves row 8 at z =
        // 3.5 open.
        const engine::Vector3 a = Node(x, z0), b = Node(x, z1);
        return Box(name, {a.x, 1, (a.z + b.z) / 2}, {0.5f, 2, b.z - a.z + 0.5f});
    }

    void Build(engine::Json obstacles) {
        engine::Json gridObject = {{"name", "Grid"},
                                   {"components", engine::Json::array({engine::Json{{"type", "PathGrid"},
                                                                                    {"width", 10},
                                                                                    {"depth", 10},
                                                                                    {"nodeSize", 1}}})}};
        obstacles.push_back(gridObject);
        world.LoadSceneFromJson("layout", engine::Json{{"objects", obstacles}}, engine::LoadSceneMode::Single);
        // Each load replaces the scene, so the pointer is fetched again and one from an earlier
        // Build must not be kept.
        grid = engine::GameObject::Find("Grid")->GetComponent<pathfinding::PathGrid>();
        ASSERT_NE(grid, nullptr);
    }
    static engine::GameObject& Find(const char* name) { return *engine::GameObject::Find(name); }
};
