/*
 * Builds small widget trees from JSON, drives them with taps and injected touches, and checks the
 * resulting values, click counts and positions. Taps and drags are given as points in the
 * interface's own units, which Screen turns into screen points. Dragging and springing move on
 * with the world's frames, so those checks run frames first.
 */
#include "platform/widgets/Button.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Texture.h"
#include "tests/widgets/UiFixture.h"

using engine::Json;
using engine::Vector3;

struct Widgets : UiFixture {
    // A miss gives an empty name, so a failed hit shows up as a string mismatch and not as a null
    // access.
    std::string RaycastName(engine::Vector2 at) {
        engine::GameObject* hit = widgets::UICamera::Raycast(at);
        return hit ? hit->name() : "";
    }
};

TEST_F(Widgets, BarsFillImagesOrSizeWidgetsAndSlidersFollowTheTouch) {
    BuildUi(Json::array({
        Json{{"name", "Gauge"},
             {"components", Json::array({Json{{"type", "ProgressBar"}, {"value", 0.25}, {"foregroundWidget", "UIRoot/Camera/Gauge/Fill"}}})},
             {"children", Json::array({Json{{"name", "Fill"},
                                            {"components", Json::array({Json{{"type", "Texture"}}})}}})}},
        Json{{"name", "Volume"},
             {"transform", {{"position", {0, -200, 0}}}},
             {"components", Json::array({Json{{"type", "Widget"}, {"width", 400}, {"height", 40}}, Json{{"type", "BoxCollider"}},
                                         Json{{"type", "Slider"}, {"numberOfSteps", 5}, {"foregroundWidget", "UIRoot/Camera/Volume"}}})}}}));
    auto* fill = Find("Gauge/Fill")->GetComponent<widgets::Texture>();
    // For a filled image the bar's value goes into fillAmount, which is read below, and not into
    // the size.
    fill->imageType = widgets::ImageWidget::Type::Filled;
    auto* gauge = Find("Gauge")->GetComponent<widgets::ProgressBar>();
    int changes = 0;
    gauge->onChange.push_back([&] { ++changes; });
    // 1.7 is clamped to 1. Setting 1 again then changes nothing, so the two calls together raise
    // onChange once.
    gauge->SetValue(1.7f);
    EXPECT_EQ(gauge->value(), 1.0f);
    EXPECT_EQ(fill->fillAmount, 1.0f);
    gauge->SetValue(1.0f);
    EXPECT_EQ(changes, 1);

    auto* slider = Find("Volume")->GetComponent<widgets::Slider>();
    auto* bar = Find("Volume")->GetComponent<widgets::Widget>();
    bar->SetDimensions(400, 40);  // the background keeps its size; only the value matters here
    // The slider's foreground is its own widget, which it would resize with the value. Without it
    // the bar keeps the width of 400 that the tap is measured against.
    slider->foregroundWidget = nullptr;
    // Five steps allow the values 0, 0.25, 0.5, 0.75 and 1. The bar is centred on x = 0, so its
    // left end lies at -200.
    Tap(Screen(-200 + 310, -200));  // 310 of 400 along: 0.775, snapped to the step 0.75
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

TEST_F(Widgets, ButtonsClickOnlyWhileEnabled) {
    BuildUi(Json::array({Json{{"name", "Btn"},
                              {"components", Json::array({Json{{"type", "Sprite"}}, Json{{"type", "BoxCollider"}},
                                                          Json{{"type", "Button"}}})}}}));
    auto* button = Find("Btn")->GetComponent<widgets::Button>();
    int clicks = 0;
    button->onClick.push_back([&] { ++clicks; });
    Tap(Screen(0, 0));
    // The second tap hits the same spot, so the count of one shows that the disabled button
    // ignored it. Disabling also tints the widget gray.
    button->SetEnabled(false);
    Tap(Screen(0, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Find("Btn")->GetComponent<widgets::Widget>()->color, engine::Color::gray());
}

TEST_F(Widgets, AButtonDropsTheClickHandlersOfADestroyedOwner) {
    BuildUi(Json::array({Json{{"name", "Btn"},
                              {"components", Json::array({Json{{"type", "Sprite"}}, Json{{"type", "BoxCollider"}},
                                                          Json{{"type", "Button"}}})}},
                         Json{{"name", "Screen"}}}));
    auto* button = Find("Btn")->GetComponent<widgets::Button>();
    engine::GameObject* screen = Find("Screen");
    int owned = 0, free = 0;
    // This handler is tied to the object screen and lives only as long as it does; the next one
    // has no owner and stays.
    button->onClick.push_back({screen, [&] { ++owned; }});
    button->onClick.push_back([&] { ++free; });
    Tap(Screen(0, 0));
    // Destroyed at once, so the object is already gone when the second tap comes.
    engine::DestroyImmediate(screen);
    Tap(Screen(0, 0));
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(free, 2);
    // The dead owner's handler has been removed from the list, not merely skipped.
    EXPECT_EQ(button->onClick.size(), 1u);
}

TEST_F(Widgets, AScrollViewSlidesItsContentUnderAFixedWindowAndSpringsBack) {
    // Makes a row 100 high centred on y. The four rows at 0, -100, -200 and -300 therefore reach
    // from 50 down to -350, twice the height of the window, which spans 100 to -100.
    auto item = [](const char* name, float y) {
        return Json{{"name", name},
                    {"transform", {{"position", {0, y, 0}}}},
                    {"components", Json::array({Json{{"type", "Widget"}, {"width", 200}, {"height", 100}},
                                                Json{{"type", "BoxCollider"}}, Json{{"type", "DragScrollView"}}})}};
    };
    BuildUi(Json::array({Json{{"name", "List"},
                              {"components", Json::array({Json{{"type", "Panel"}, {"clipping", "Clip"},
                                                               {"baseClipRegion", {0, 0, 200, 200}}},
                                                          Json{{"type", "ScrollView"}, {"movement", "Vertical"}}})},
                              {"children", Json::array({item("a", 0), item("b", -100), item("c", -200), item("d", -300)})}}}));
    auto* view = Find("List")->GetComponent<widgets::ScrollView>();
    auto* panel = Find("List")->GetComponent<widgets::Panel>();
    view->ResetPosition();  // content top (50) to the window top (100)
    EXPECT_EQ(Find("List")->transform().localPosition(), Vector3(0, 50, 0));
    // The clip offset moves against the list by the same 50, which keeps the window in place on
    // the screen.
    EXPECT_EQ(panel->clipOffset, engine::Vector2(0, -50));
    // After the shift row a covers 100 down to 0, so a point at 80 lies on it.
    EXPECT_EQ(RaycastName(Screen(0, 80)), "a");

    // Drag up by 120: the content moves with the finger, the window stays.
    engine::Input::InjectTouchBegan(0, Screen(0, 0));
    engine::Input::InjectTouchMoved(0, Screen(0, 60));
    engine::Input::InjectTouchMoved(0, Screen(0, 120));
    world.RunFrames(3);
    // The whole drag counts, with nothing taken off at its start: 50 + 120 = 170.
    EXPECT_EQ(Find("List")->transform().localPosition(), Vector3(0, 170, 0));
    EXPECT_TRUE(view->isDragging());
    // Dragged far past the end, released: it springs back inside.
    engine::Input::InjectTouchMoved(0, Screen(0, 600));
    engine::Input::InjectTouchEnded(0);
    world.RunFrames(2);
    // The release alone does not put the content back; the spring needs further frames, and 120
    // are enough for it to come to rest.
    EXPECT_TRUE(view->isSpringing());
    world.RunFrames(120);
    EXPECT_FALSE(view->isSpringing());
    // The end position follows from the lowest edge: -350 + 250 = -100.
    EXPECT_EQ(Find("List")->transform().localPosition(), Vector3(0, 250, 0));  // bottom (-350) to the window bottom
    // False means there was nothing left to correct.
    EXPECT_FALSE(view->RestrictWithinBounds(true));
}
