/*
 * Exercises the camera manager on stage 1001: what a tap hits, what it does to the building under
 * it, how far a drag may pan, and how a widget is found by name. The fixture builds a camera rig
 * and an interface camera with one button, wires them into the manager, then loads the stage and
 * switches the gestures on. Taps enter as injected input and run through a few frames. Their
 * outcome is read from the "Intersect" log line, the recorded calls to the building panel and the
 * count of hidden boxes. Panning is tested with one injected drag and otherwise by calling the
 * scroll directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "StageWorld.h"
#include "platform/engine/Input.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/Widget.h"
#include "simulation/BuildingGroup.h"
#include "simulation/BuildingMenu.h"
#include "simulation/BuildingScreen.h"
#include "simulation/CameraManager.h"
#include "simulation/TipGo.h"
#include "simulation/TutorialScreens.h"

using namespace stage_test;

namespace {

// What a tap asks of the building panel, and a spotlight that is shown or not.
struct CameraScreens : RecordingScreens, BuildingScreen, TutorialSpotlight {
    // Panel calls in the order they came, emptied before each tap. Only opening and closing the
    // upgrade panel leave an entry; the other overrides do nothing visible here.
    std::vector<std::string> panel;
    bool spotlightShown = false;
    // One object plays all three roles, so a test needs a single pointer to steer the spotlight
    // and read the panel.
    BuildingScreen* Buildings() override { return this; }
    TutorialSpotlight* Spotlight() override { return this; }
    void InIt() override {}
    void Refresh() override {}
    void TryOpenBuildingGroupUpgrade(BuildingMenu& menu) override { panel.push_back("open " + menu.gameObject().name()); }
    void CloseBuildingGroupUpgrade() override { panel.push_back("close"); }
    void CloseBuildingTutorial() override {}
    void Show2DObj(engine::GameObject&, float, float, float, float) override {}
    void Show3DObj(engine::GameObject&, float, float, float, float) override {}
    void InitParent() override {}
    bool IsShown() override { return spotlightShown; }
    void CloseNow() override { spotlightShown = false; }
    // Looked up by name at the time of the call, so it works only while the rig made in SetUp
    // exists.
    engine::GameObject& Object() override { return *engine::GameObject::Find("CameraRig"); }
};

class Camera : public StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        // The raw pointers are taken before the move, since ownership then passes to StageScreens.
        // The base fixture's screens pointer is redirected too, so that its box counts come from
        // this recorder.
        auto installed = std::make_unique<CameraScreens>();
        cameraScreens = installed.get();
        screens = installed.get();
        StageScreens::Install(std::move(installed));

        engine::GameObject* rig = engine::GameObject::Create("CameraRig");
        camera = rig->AddComponent<CameraManager>();
        engine::GameObject* root = engine::GameObject::Create("CameraRoot", &rig->transform());
        camera->_cameraRoot = &root->transform();
        // Within SetUp this local hides the fixture's member of the same name, the one that steps
        // frames elsewhere.
        auto* world = engine::GameObject::Create("MainCamera", &root->transform())->AddComponent<widgets::Camera>();
        camera->_mainCamera = camera->_plyerCamera = world;
        camera->_tapGesture = engine::GameObject::Create("Tap", &rig->transform())->AddComponent<gestures::TapGesture>();
        camera->_dragMoveGesture =
            engine::GameObject::Create("Drag", &rig->transform())->AddComponent<gestures::ScreenTransformGesture>();
        // The first range applies at depth 6, the second at depth 0. Loading a stage puts its own
        // narrow range in place of the second, so the pan test sets it again.
        camera->_gestureConfig = {2, {-3, 3, -2, 2}, {-1, 1, -0.5f, 0.5f}, 6, 4};

        engine::GameObject* ui = engine::GameObject::Create("UIRoot");
        ui->SetLayer(engine::LayerMask::NameToLayer("UI"));
        auto* uiCamera = ui->AddComponent<widgets::Camera>();
        uiCamera->orthographic = true;
        // Half the visible height. On a screen of 1280 x 720 this makes one interface unit one
        // pixel, with the origin at pixel (640, 360).
        uiCamera->orthographicSize = 360;
        uiCamera->nearClipPlane = -10;
        uiCamera->farClipPlane = 10;
        ui->AddComponent<widgets::UICamera>();
        camera->_uiCamera = uiCamera;
        button = engine::GameObject::Create("Button", &ui->transform());
        button->SetLayer(engine::LayerMask::NameToLayer("UI"));
        // Lands on pixel (1040, 560), the point the tap test uses. With its size of 100 x 60 the
        // button covers x 990 to 1090 and y 530 to 590.
        button->transform().SetLocalPosition({400, 200, 0});
        button->AddComponent<widgets::Widget>()->SetDimensions(100, 60);
        button->AddComponent<widgets::BoxCollider>();

        ASSERT_TRUE(Load(1001));
        camera->ToggleGesture(true);
        // If this attached the tap handler a second time, one tap would log two lines and the
        // exact comparisons in the tests would fail.
        camera->ToggleGesture(true);  // harmless twice
    }

    // The screen point of an object's collider through the world camera.
    engine::Vector2 ScreenPoint(engine::GameObject& go) {
        const engine::Vector3 p = camera->MainCamera()->WorldToScreenPoint(go.transform().position());
        return {p.x, p.y};
    }
    // One tap through the touch input; answers the dispatch's log line.
    std::string Tap(engine::Vector2 point) {
        // Clears the log and the panel record first, so what is read afterwards belongs to this
        // tap alone.
        log.Clear();
        cameraScreens->panel.clear();
        engine::Input::InjectTap(point);
        world->RunFrames(3);
        std::string line;
        // Keeps only lines that begin with "Intersect". Several are joined with " | ", so a tap
        // that triggers two actions cannot pass for one. An empty answer means nothing was
        // dispatched.
        for (const auto& e : log.entries())
            if (e.text.rfind("Intersect", 0) == 0) line += (line.empty() ? "" : " | ") + e.text;
        return line;
    }
    std::string Tap(engine::GameObject& go) { return Tap(ScreenPoint(go)); }
    Building& Named(const std::string& name) {
        for (const auto& b : stage->Buildings())
            if (b && b->gameObject().name() == name) return *b;
        // The function must return a reference, so an unknown name records a failure and the test
        // goes on with the first building.
        ADD_FAILURE() << name;
        return *stage->Buildings().front();
    }
    // The centre of a building's "Obstacle" box on the screen.
    engine::Vector2 Obstacle(Building& b) {
        // Relies on the building having an "Obstacle" child, which the stage layout tests check.
        // The collider's centre is an offset in the child's own space, so it has to be transformed
        // before it is projected.
        engine::Transform* obstacle = b.transform().Find("Obstacle");
        const engine::Vector3 centre = obstacle->TransformPoint(obstacle->GetComponent<widgets::BoxCollider>()->center);
        const engine::Vector3 p = camera->MainCamera()->WorldToScreenPoint(centre);
        return {p.x, p.y};
    }
    // A box on a layer in front of the camera, optionally with a component.
    template <class Component = void>
    engine::GameObject* Box(const std::string& name, const char* layer, engine::Vector3 at,
                            engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->SetLayer(engine::LayerMask::NameToLayer(layer));
        go->transform().SetPosition(at);
        go->AddComponent<widgets::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
        // The default void means a bare box, used for the cases where the script is missing. The
        // branch must be resolved at compile time, since AddComponent<void> could not be
        // instantiated.
        if constexpr (!std::is_void_v<Component>) go->AddComponent<Component>();
        return go;
    }

    CameraScreens* cameraScreens = nullptr;
    CameraManager* camera = nullptr;
    engine::GameObject* button = nullptr;
};

}  // namespace

TEST_F(Camera, ATapIsOneActionChosenByLayerOrderNotByDepth) {
    const engine::Transform& eye = camera->MainCamera()->transform();
    // A point straight ahead of the camera at the given distance. All of these project to the
    // middle of the screen, so one tap there meets each placed box whatever its depth.
    const auto ahead = [&](float d) { return eye.position() + eye.rotation() * engine::Vector3{0, 0, d}; };
    const engine::Vector2 centre{640, 360};
    struct Case {
        const char* name;
        std::function<void()> place;
        std::string line;
        std::vector<std::string> panel;
    };
    // Filled by the place function of the case being run, not while the table is built, so boxes
    // of different cases never stand in the scene together.
    std::vector<engine::GameObject*> placed;
    // In the first case the tip lies at 6 and the cat at 3, yet the tip is chosen. The panel
    // column differs as well: a tip or cat without its script leaves the panel alone, while an
    // obstacle without a building still closes it.
    const std::vector<Case> cases = {
        {"a tip behind a nearer cat wins",
         [&] {
             placed = {Box<TipGo>("Tip", "Tip", ahead(6)), Box("Cat", "Cat", ahead(3))};
         },
         "Intersect Tip : Tip", {"close"}},
        {"a tip without its component", [&] { placed = {Box("Tip", "Tip", ahead(6))}; },
         "Intersect Tip : Actor Script NULL", {}},
        {"a cat without its component", [&] { placed = {Box("Cat", "Cat", ahead(3))}; },
         "Intersect Cat : Actor Script NULL", {}},
        {"an obstacle whose parent is no building",
         [&] {
             engine::GameObject* crate = engine::GameObject::Create("Crate");
             placed = {crate, Box("Obstacle", "Obstacle", ahead(3), &crate->transform())};
         },
         "Intersect Building : Building Script NULL, Crate", {"close"}},
        {"an obstacle with no parent at all", [&] { placed = {Box("Obstacle", "Obstacle", ahead(3))}; },
         "Intersect Building : Building Script NULL, ", {"close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.place();
        EXPECT_EQ(Tap(centre), c.line);
        EXPECT_EQ(cameraScreens->panel, c.panel);
        for (engine::GameObject* go : placed) engine::DestroyImmediate(go);
        world->Step();
    }

    EXPECT_EQ(Tap(engine::Vector2{1040, 560}), "Intersect UI : Button") << "a widget over the world";
    EXPECT_TRUE(cameraScreens->panel.empty());
    // Moves the button off the "UI" layer to show that the widget itself is what makes the tap an
    // interface tap.
    button->SetLayer(0);
    EXPECT_EQ(Tap(engine::Vector2{1040, 560}), "Intersect UI : Button") << "whatever layer the widget is on";
    EXPECT_TRUE(cameraScreens->panel.empty());
    EXPECT_EQ(Tap(engine::Vector2{5, 715}), "Intersect Fail") << "the sky";
    EXPECT_EQ(cameraScreens->panel, std::vector<std::string>{"close"});
    // A point that is not a number is dropped before the dispatch: not even "Intersect Fail" is
    // logged.
    EXPECT_EQ(Tap(engine::Vector2{NAN, 10}), "");
}

// Needs one open and one closed dish group. Tapping a table opens the panel on its group's menu
// building, not on the table: 10102 leads to 10101, and 10112 of the closed group to 10111. A
// closed table of the open group does nothing at all. A building in Prepare opens its box and
// closes the panel.
TEST_F(Camera, ABuildingTapGoesByItsTypeAndState) {
    TutorialManager::Instance().SetTutorialStep(3);
    Save().SetCoin(ProjectQZR::Shared::BigDecimal(1000), false);
    ASSERT_TRUE(Group(1).TryBuildingGroupActive());
    ASSERT_FALSE(Group(2).IsActive());
    using S = BuildingState;
    struct Case {
        const char* building;
        S state;
        std::vector<std::string> panel;
        bool opens;  // the box is opened
    };
    const std::vector<Case> cases = {
        {"Building_10101", S::Activate, {"open Building_10101"}, false},  // the menu of an open dish
        {"Building_10111", S::Activate, {"open Building_10111"}, false},  // the menu of a closed dish
        {"Building_10111", S::Activate, {"open Building_10111"}, false},  // again: the panel toggles
        {"Building_10112", S::Deactivate, {"open Building_10111"}, false},  // a table of a closed dish
        {"Building_10102", S::Activate, {"open Building_10101"}, false},
        {"Building_10102", S::Prepare, {"close"}, true},
        {"Building_10103", S::Deactivate, {}, false},  // a closed table of an open dish: nothing
        {"Building_10203", S::Prepare, {"close"}, true},
        {"Building_10203", S::Activate, {"close"}, false},
        {"Building_10206", S::Activate, {"close"}, false},  // a chair
        {"Building_10302", S::Prepare, {"close"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.building) + " in state " + std::to_string(static_cast<int>(c.state)));
        Building& building = Named(c.building);
        // Puts the building straight into the row's state. The rows share one stage, so a state
        // set here lasts until a later row changes it, as with 10102.
        building.SetState(c.state, false);
        // A closed building is hidden in this layout; shown, its tap still does what its state says.
        building.gameObject().SetActive(true);
        // The counter keeps growing over the rows, so only its change during this tap is compared.
        const int opened = screens->hiddenBoxes;
        EXPECT_EQ(Tap(Obstacle(building)), std::string("Intersect Building : ") + c.building);
        EXPECT_EQ(cameraScreens->panel, c.panel);
        EXPECT_EQ(screens->hiddenBoxes - opened, c.opens ? 1 : 0);
        // One and a half seconds, so that a box opened by this row finishes its animation before
        // the next tap.
        world->RunFrames(90);
    }
}

TEST_F(Camera, ADragPansWithinLimitsThatWidenWithDepth) {
    engine::Transform& eye = camera->MainCamera()->transform();
    camera->_gestureConfig.SetMinScrollRange({-1, 1, -0.5f, 0.5f});  // in place of the stage's
    // Absent "ScrollOrientation": the world follows the finger, the camera moves against it.
    engine::Input::InjectTouchBegan(0, {600, 300});
    // The drag is counted from where the finger went down: 684 - 600 = 84 pixels, including the
    // first 20. As a share of the 1280 pixel width, times 2, the camera moves 0.13125 to the left,
    // well inside the limit of -1.
    engine::Input::InjectTouchMoved(0, {620, 300});
    engine::Input::InjectTouchMoved(0, {684, 300});
    engine::Input::InjectTouchEnded(0);
    world->RunFrames(5);
    EXPECT_NEAR(eye.localPosition().x, -84.0f / 1280 * 2, 1e-5) << "the finger's 84 pixels to the right";
    EXPECT_EQ(eye.localPosition().y, 0);

    struct Case {
        float depth;
        engine::Vector4 range;
    };
    // The limits are blended by depth over the zoom range of 6. Depth 3 is halfway: -1 and -3 give
    // -2, 0.5 and 2 give 1.25. Beyond 6 the widest range stays, as the row with depth 9 shows.
    for (const Case& c : {Case{0, {-1, 1, -0.5f, 0.5f}}, Case{6, {-3, 3, -2, 2}}, Case{9, {-3, 3, -2, 2}},
                          Case{3, {-2, 2, -1.25f, 1.25f}}}) {
        SCOPED_TRACE(c.depth);
        eye.SetLocalPosition({0, 0, c.depth});
        EXPECT_EQ(camera->CurPanRange(), c.range);
        // A push far past any limit, to land on the corner of the range. The camera moves against
        // the scroll, so negative x ends at the right limit and positive y at the lower one. The
        // vector holds left, right, lower, upper.
        camera->Scroll_Internal({-1e6f, 1e6f});
        EXPECT_EQ(eye.localPosition(), (engine::Vector3{c.range.y, c.range.z, c.depth}));
    }
    // The camera still stands at depth 3 from the last row, so the narrow range shows that depth
    // is ignored when there is no zoom range to divide by.
    camera->_gestureConfig.zoomRange = 0;
    EXPECT_EQ(camera->CurPanRange(), camera->_gestureConfig.MinScrollRange()) << "no zoom range: the range at zoom 0";

    // The tutorial's highlight locks the pan, not the taps.
    eye.SetLocalPosition({0, 0, 0});
    cameraScreens->spotlightShown = true;
    camera->Scroll_Internal({-500, 0});
    EXPECT_EQ(eye.localPosition().x, 0);
    EXPECT_EQ(Tap(engine::Vector2{5, 715}), "Intersect Fail");
    // The spotlight is still shown, yet at this step the pan works again: the lock depends on the
    // tutorial step as well.
    TutorialManager::Instance().SetTutorialStep(35);
    camera->Scroll_Internal({-500, 0});
    EXPECT_GT(eye.localPosition().x, 0);
}

// The points are in interface units, not screen pixels. The button is 100 wide, so 40 from its
// centre is inside and 60 is outside. An empty name matches nothing, even right over the button.
TEST_F(Camera, RayUIFindsAWidgetByNameUnderAnInterfacePoint) {
    const engine::Vector3 at = button->transform().position();
    EXPECT_TRUE(camera->RayUI({at.x + 40, at.y}, "Button"));
    EXPECT_FALSE(camera->RayUI({at.x, at.y}, "Other"));
    EXPECT_FALSE(camera->RayUI({at.x + 60, at.y}, "Button"));
    EXPECT_FALSE(camera->RayUI({at.x, at.y}, ""));
}
