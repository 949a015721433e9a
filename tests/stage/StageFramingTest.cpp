// What a player taps in each built-in stage can be tapped: every menu, cooking table, order
// table and rest place, every box and every tip marker lies in the view of the main scene's
// camera as the stage's load places it (the framing fits the stage: the scripted player, who
// never drags, taps them there), and so within the reach of the pan limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/engine/DataFolders.h"
#include "simulation/Building.h"
#include "simulation/CameraManager.h"
#include "simulation/WayPoint.h"
#include "tests/stage/StageWorld.h"
#include "tests/support/JsonFile.h"

namespace stage_test {
namespace {

class StageFraming : public StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        // The main scene's camera rig alone: its cameras, field of view and pan limits as authored.
        const engine::Json scene = ReadJsonFile(engine::DataFolders::BuiltIn() / "scenes/Main.json");
        engine::Json rig = engine::Json::array();
        for (const engine::Json& node : scene.value("objects", engine::Json::array()))
            if (node.value("name", "") == "CameraRig") rig.push_back(node);
        ASSERT_EQ(rig.size(), 1u);
        world->LoadSceneFromJson("Main", engine::Json{{"objects", rig}}, engine::LoadSceneMode::Additive);
        cameras = CameraManager::Instance();
        ASSERT_TRUE(cameras && cameras->MainCamera());
    }

    widgets::Camera& Main() { return *cameras->MainCamera(); }
    static bool OnScreen(engine::Vector3 viewport) {
        return viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
    }
    bool InView(engine::Vector3 at) { return OnScreen(Main().WorldToViewportPoint(at)); }
    // In view once the world camera is panned, within the limits, as near to the point as they let it.
    bool InViewAfterPanning(engine::Vector3 at) {
        engine::Transform& camera = Main().transform();
        const engine::Vector3 start = camera.localPosition();
        const engine::Vector4 r = cameras->CurPanRange();
        const engine::Vector3 local = camera.parent()->InverseTransformPoint(at);
        camera.SetLocalPosition({std::clamp(local.x, r.x, r.y), std::clamp(local.y, r.z, r.w), start.z});
        const bool seen = InView(at);
        camera.SetLocalPosition(start);
        return seen;
    }
    void ExpectTappable(engine::Vector3 at, const std::string& what) {
        EXPECT_TRUE(InView(at) || InViewAfterPanning(at)) << what << " cannot be brought into view";
        EXPECT_TRUE(InView(at)) << what << " lies outside the starting view";
    }

    CameraManager* cameras = nullptr;
};

TEST_F(StageFraming, EveryTappableOfEveryStageLiesInTheStartingView) {
    ASSERT_GE(References().GetRefStages().size(), 3u);
    for (const auto& [stageID, row] : References().GetRefStages()) {
        SCOPED_TRACE("stage " + std::to_string(stageID));
        ASSERT_TRUE(Load(stageID));
        int checked = 0;
        for (const auto& building : stage->Buildings()) {
            if (building->Type() == BuildingType::OrderChair) continue;  // nobody taps a chair
            const std::string name = building->gameObject().name();
            ExpectTappable(building->transform().position(), name);
            if (const engine::GameObject* box = building->PrepareObject())
                ExpectTappable(box->transform().position(), name + "'s box");
            ++checked;
        }
        for (const auto& marker : stage->FindWayPoints(WayPointType::Tip)) {
            ExpectTappable(marker->transform().position(), marker->gameObject().name());
            ++checked;
        }
        EXPECT_GT(checked, 10);
    }
}

}  // namespace
}  // namespace stage_test
