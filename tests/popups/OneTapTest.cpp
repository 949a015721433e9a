#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/DataFolders.h"
#include "platform/engine/Input.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Template.h"
#include "platform/gestures/TapGesture.h"
#include "platform/physics/Physics.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/TouchReceiver.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/Widget.h"
#include "screens/ScreensWorld.h"
#include "simulation/ActBehaviorManager.h"
#include "simulation/ActServer.h"
#include "simulation/CameraManager.h"
#include "simulation/TipGo.h"
#include "support/TestComponent.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The restaurant of stage 1001 under the world camera, with a tip, a boxed chef and a dish's
// menu that a tap can reach, and the interface camera over it.
class OneTap : public screens_test::ScreensWorld {
protected:
    void SetUp() override {
        ScreensWorld::SetUp();
        GameObject* rig = GameObject::Create("CameraRig");
        camera = rig->AddComponent<CameraManager>();
        camera->_cameraRoot = &GameObject::Create("CameraRoot", &rig->transform())->transform();
        eye = GameObject::Create("MainCamera", camera->_cameraRoot.get())->AddComponent<widgets::Camera>();
        camera->_mainCamera = camera->_plyerCamera = eye;
        camera->_tapGesture = GameObject::Create("Tap", &rig->transform())->AddComponent<gestures::TapGesture>();
        data.Write("SaveData/1001_StageSaveData.json",
                   R"({"_groupLevels": {"1": 1}, "_buildingStates": {"10102": 2}, "_startCustomerCount": 0,)"
                   R"( "_customerSpawnInterval": 100000, "_serverCounts": {"Chef": 1}, "_activeServerCounts": {"Chef": 0}})");
        ASSERT_TRUE(Load(1001));
        stage->ActBehaviorManager()->Playing = false;
        camera->ToggleGesture(true);
        Frames(2);  // the camera manager finds the interface camera at its start

        ActBehaviorManager& actors = *stage->ActBehaviorManager();
        tip = actors.tipFactory.AddTipObject(stage->StageObjectParent());
        ASSERT_NE(tip, nullptr);
        tip->AddComponent<TipGo>()->Init(10201, screens_test::BigDecimal(5), false);
        actors.tips.emplace_back(tip);
        boxed = actors.serveres.back()->GetComponent<ActServer>();
        ASSERT_EQ(boxed->state, Actor::State::InBox);
        for (const auto& b : stage->Buildings())
            if (b && b->gameObject().name() == "Building_10101") menu = b.get();
        ASSERT_NE(menu, nullptr);
        targets = {{"a tip", "Tip", tip, &tip->transform()},
                   {"a boxed cat", "Cat", &boxed->gameObject(), &boxed->transform()},
                   {"a dish's menu", "Obstacle", &menu->transform().Find("Obstacle")->gameObject(), &menu->transform()}};
    }

    // Moves `mover` so that the collider of `hit` lies on the world ray through the screen
    // point, `depth` ahead of the camera; nearer than anything of the restaurant.
    void PutUnder(engine::Transform& mover, const GameObject& hit, Vector2 p, float depth) {
        const widgets::Camera::Ray ray = eye->ScreenPointToRay(p);
        const auto* box = hit.GetComponent<widgets::BoxCollider>();
        const Vector3 centre = hit.transform().TransformPoint(box ? box->center : Vector3{0, 0, 0});
        const Vector3 goal = ray.origin + ray.direction.normalized() * depth;
        mover.SetPosition(mover.position() + (goal - centre));
    }
    // One thing of the restaurant a tap can act on.
    struct Target {
        const char* name;
        const char* layer;
        GameObject* hit;            // the object carrying the collider
        engine::Transform* mover;   // what is moved to put it under a point
    };
    // Puts the target under the point and the others far behind the camera.
    void Place(const Target& target, Vector2 p) {
        for (const Target& t : targets) {
            const bool chosen = t.name == target.name;
            PutUnder(*t.mover, *t.hit, chosen ? p : Vector2{640, 360}, chosen ? 2.0f : -50.0f);
        }
    }
    // The dispatch lines of one tap at the point.
    std::string Tap(Vector2 p) {
        log.Clear();
        engine::Input::InjectTap(p);
        Frames(3);
        std::string line;
        for (const auto& e : log.entries())
            if (e.text.rfind("Intersect", 0) == 0) line += (line.empty() ? "" : " | ") + e.text;
        return line;
    }
    // The world did nothing that lasts: the tip lies there, the chef is still boxed.
    void ExpectTheWorldUntouched(const std::string& where) {
        EXPECT_EQ(stage->ActBehaviorManager()->tips.size(), 1u) << where;
        EXPECT_EQ(stage->StageSaveData()->GetActiveServerCount(CatType::Chef), 0) << where;
    }

    CameraManager* camera = nullptr;
    widgets::Camera* eye = nullptr;
    GameObject* tip = nullptr;
    ActServer* boxed = nullptr;
    Building* menu = nullptr;
    std::vector<Target> targets;
};

// A button whose press takes it away (as a press that moves the tutorial on closes a widget).
struct GoneOnPress : engine::Behaviour, widgets::TouchReceiver {
    void OnPress(bool pressed) override {
        if (pressed) gameObject().SetActive(false);
    }
};
WHISK_TEST_COMPONENT(GoneOnPress, engine::Behaviour);

// Every template of the interface that carries a collider.
std::vector<std::string> TemplatesWithColliders() {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(engine::DataFolders::BuiltIn() / "resources/UI/Prefabs")) {
        if (entry.path().extension() != ".json") continue;
        const std::string path = "UI/Prefabs/" + entry.path().stem().string();
        const auto made = engine::Template::Load(path);
        if (made && made->tree().dump().find("\"BoxCollider\"") != std::string::npos) out.push_back(path);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST_F(OneTap, ATapOnAnyWidgetOfAnyTemplateNeverReachesTheWorld) {
    ASSERT_NE(camera->UICamera(), nullptr);
    engine::Transform* ui = &camera->UICamera()->transform();
    // Each target alone, where no widget is, takes its tap (the fixture is sound).
    for (const Target& t : targets) {
        Place(t, {200, 200});
        const auto hit = physics::Physics::Raycast(eye->ScreenPointToRay({200, 200}), CameraManager::RayDepth,
                                                   engine::LayerMask::GetMask(t.layer));
        ASSERT_TRUE(hit) << t.name;
        EXPECT_EQ(hit->gameObject(), t.hit) << t.name;
    }
    const std::vector<std::string> templates = TemplatesWithColliders();
    EXPECT_GE(templates.size(), 18u);
    for (const std::string& path : templates) {
        SCOPED_TRACE(path);
        GameObject* opened = engine::Instantiate(engine::Template::Load(path).get(), ui);
        ASSERT_NE(opened, nullptr);
        Frames(1);  // its start steps
        // Every part shown, so that every collider is there; the widgets' own handlers stay out
        // of this test.
        for (engine::Transform* t : opened->GetComponentsInChildren<engine::Transform>(true)) {
            t->gameObject().SetActive(true);
            for (const auto& c : t->gameObject().components())
                if (auto* b = dynamic_cast<engine::Behaviour*>(c.get()); b && dynamic_cast<widgets::TouchReceiver*>(b))
                    b->SetEnabled(false);
        }
        Frames(1);  // a widget that follows a world object hides without one
        int tapped = 0;
        for (widgets::BoxCollider* collider : opened->GetComponentsInChildren<widgets::BoxCollider>()) {
            if (!collider->enabled()) continue;
            const auto p = widgets::UICamera::ScreenPointOf(collider->gameObject());
            if (!p) continue;
            GameObject* widget = widgets::UICamera::Raycast(*p);
            if (!widget) continue;  // clipped away: no widget takes a touch there
            for (const Target& t : targets) {
                const std::string where = collider->gameObject().name() + " over " + t.name;
                Place(t, *p);
                ASSERT_EQ(Tap(*p), "Intersect UI : " + widget->name()) << where;
                ExpectTheWorldUntouched(where);
            }
            ++tapped;
        }
        // The dish widget and the speech bubbles show only while they follow a world object
        // (their own tests tap them there).
        const bool followsTheWorld = path == "UI/Prefabs/PanelBuilding" || path == "UI/Prefabs/PanelPopupSpeechBubble";
        if (!followsTheWorld) {
            EXPECT_GT(tapped, 0);
        }
        engine::DestroyImmediate(opened);
        Frames(1);
    }
}

TEST_F(OneTap, TheTouchDefenceStopsEveryWorldTap) {
    UIPopupPanelManager::Instance().OpenTouchDefence(0);
    for (const Vector2 p : {Vector2{640, 360}, Vector2{5, 5}, Vector2{1275, 715}, Vector2{200, 500}})
        for (const Target& t : targets) {
            Place(t, p);
            ASSERT_EQ(Tap(p), "Intersect UI : Collider") << t.name;
            ExpectTheWorldUntouched(t.name);
        }
    UIPopupPanelManager::Instance().CloseTouchDefence();
    Place(targets.front(), {640, 360});
    EXPECT_EQ(Tap({640, 360}), "Intersect Tip : Tip (Clone)") << "off, the tap reaches the tip";
}

TEST_F(OneTap, AWidgetThatGoesAwayUnderTheFingerKeepsItsTap) {
    GameObject* button = GameObject::Create("Button", &camera->UICamera()->transform());
    button->AddComponent<widgets::Widget>()->SetDimensions(200, 200);
    button->AddComponent<widgets::BoxCollider>();
    button->AddComponent<GoneOnPress>();
    const Vector2 p = *widgets::UICamera::ScreenPointOf(*button);
    ASSERT_EQ(widgets::UICamera::Raycast(p), button);
    Place(targets.front(), p);
    EXPECT_EQ(Tap(p), "Intersect UI : Button");
    EXPECT_FALSE(button->activeSelf()) << "the press took it away before the lift";
    ExpectTheWorldUntouched("a tip under a button gone on press");
}
