/*
 * Checks that a touch on a cell inside two nested scroll views moves the right one. The cell
 * carries CustomDragScrollViewBoth, which picks the horizontal row or the vertical list from the
 * first move of a press and keeps that choice until the finger lifts. The fixture builds the
 * views, plays touches through the engine input and reads the result from the local positions of
 * both views.
 */
#include "platform/widgets/ScrollView.h"
#include "tests/widgets/UiFixture.h"
#include "ui/widgets/CustomDragScrollView.h"
#include "ui/widgets/CustomDragScrollViewBoth.h"

using engine::Json;

namespace {
// Cells are 200 wide with centres at -100, 100, 300 and 500, so four of them span -200 to 600: the
// row's 800 units, starting at the left edge of its 400 wide window. Without the collider and the
// forwarder a cell is just content that gives the row its width.
Json Cell(int i, bool forwarder) {
    Json components = Json::array({Json{{"type", "Widget"}, {"width", 200}, {"height", 100}}});
    if (forwarder) {
        components.push_back(Json{{"type", "BoxCollider"}});
        components.push_back(Json{{"type", "CustomDragScrollViewBoth"}});
    }
    return Json{{"name", "Cell" + std::to_string(i)}, {"transform", {{"position", {-100 + 200 * i, 0, 0}}}}, {"components", components}};
}
}  // namespace

// A vertical list (300 high, content 1000 high) holding a horizontal row (400 wide, content
// 800 wide) at its top; both contents start at their window's top left, and the first cell of
// the row forwards its touches to both.
struct NestedViews : UiFixture {
    void SetUp() override {
        // Filler is 1000 high and centred at -350, so its top lies at 150, the top edge of the
        // list's 300 high window. The row, 100 high and centred at 100, has its top there too.
        BuildUi(Json::array({Json{
            {"name", "List"},
            {"components", Json::array({Json{{"type", "Panel"}, {"clipping", "Clip"}, {"baseClipRegion", {0, 0, 400, 300}}},
                                        Json{{"type", "ScrollView"}, {"movement", "Vertical"}, {"dragEffect", "None"}}})},
            {"children",
             Json::array({Json{{"name", "Filler"},
                               {"transform", {{"position", {0, -350, 0}}}},
                               {"components", Json::array({Json{{"type", "Widget"}, {"width", 100}, {"height", 1000}}})}},
                          Json{{"name", "Row"},
                               {"transform", {{"position", {0, 100, 0}}}},
                               {"components", Json::array({Json{{"type", "Panel"}, {"clipping", "Clip"}, {"depth", 1},
                                                                {"baseClipRegion", {0, 0, 400, 100}}},
                                                           Json{{"type", "ScrollView"}, {"movement", "Horizontal"},
                                                                {"dragEffect", "None"}}})},
                               {"children", Json::array({Cell(0, true), Cell(1, false), Cell(2, false), Cell(3, false)})}}})}}}));
        world.RunFrames(1);
    }
    void DragSteps(std::initializer_list<engine::Vector2> moves) {
        // The press starts at the centre of Cell0, the one cell that forwards. The moves are
        // relative, so the position is carried along from one to the next.
        engine::Vector2 at = Screen(-100, 100);
        engine::Input::InjectTouchBegan(0, at);
        for (engine::Vector2 m : moves) {
            at = at + m;
            engine::Input::InjectTouchMoved(0, at);
        }
        engine::Input::InjectTouchEnded(0);
        world.RunFrames(static_cast<int>(moves.size()) + 3);
    }
    float ListY() { return Find("List")->transform().localPosition().y; }
    float RowX() { return Find("List/Row")->transform().localPosition().x; }
};

TEST_F(NestedViews, TheFirstDragOfAPressChoosesTheViewForTheWholePress) {
    // 40 sideways beats 5 upright, so the row takes the press: x adds up to -40 - 40 + 0 = -80,
    // and the later upright moves are dropped.
    DragSteps({{-40, -5}, {-40, 30}, {0, 40}});  // mostly sideways first
    EXPECT_FLOAT_EQ(RowX(), -80.0f);
    EXPECT_FLOAT_EQ(ListY(), 0.0f);
    // The row now stands at -80, so Cell0 reaches to x = -80 and the press at -100 still hits it.
    // The list takes 40 + 0 + 40 = 80.
    DragSteps({{5, 40}, {-60, 0}, {0, 40}});  // mostly upright first
    EXPECT_FLOAT_EQ(RowX(), -80.0f);
    EXPECT_FLOAT_EQ(ListY(), 80.0f);
}

TEST_F(NestedViews, WhenTheListCannotMoveEveryDragGoesToTheRow) {
    Find("List/Filler")->SetActive(false);  // the list's content now fits its window
    DragSteps({{0, 40}, {0, 40}});
    EXPECT_FLOAT_EQ(ListY(), 0.0f);
    EXPECT_FLOAT_EQ(RowX(), 0.0f);  // the row moves only sideways
    auto* both = Find("List/Row/Cell0")->GetComponent<CustomDragScrollViewBoth>();
    // The forwarder still knows the list's view, so the list stayed put because it had nowhere to
    // go, not for want of a link.
    EXPECT_EQ(both->verticalScrollView.get(), Find("List")->GetComponent<widgets::ScrollView>());
}
