/*
 * Checks two paging views and a scroll bar that reflects a recycled list. The Paging fixture lays
 * three pages side by side and drives them by swipes or by calls; the page reported as centred and
 * the pager's x position must agree once the motion has settled. While a requested move is under
 * way, isScroll is false, which keeps touch out. The CountedBar tests instead take the bar's value
 * and size from the whole item count, since the pooled items cover only part of a long list.
 */
#include "platform/widgets/ScrollBar.h"
#include "tests/customwidgets/ListFixture.h"
#include "ui/widgets/CustomScrollView.h"
#include "ui/widgets/UICenterOnChildScrollView.h"
#include "ui/widgets/UIScrollViewSmooth.h"

using engine::Json;

// Pages are 400 wide at x = 0, 400 and 800, so page i is centred when the pager stands at -400 *
// i.
struct Paging : UiFixture {
    UIScrollViewSmooth* view = nullptr;

    void SetUp() override {
        Json pages = Json::array();
        for (int i = 0; i < 3; ++i)
            pages.push_back(Json{{"name", "Page" + std::to_string(i)},
                                 {"transform", {{"position", {400 * i, 0, 0}}}},
                                 {"components", Json::array({Json{{"type", "Widget"}, {"width", 400}, {"height", 300}},
                                                             Json{{"type", "BoxCollider"}}, Json{{"type", "DragScrollView"}}})}});
        // The view finds its centring component by the path of the object that holds the pages, so
        // renaming an object on that path breaks the link.
        BuildUi(Json::array({Json{{"name", "Pager"},
                                  {"components", Json::array({Json{{"type", "Panel"}, {"clipping", "Clip"},
                                                                   {"baseClipRegion", {0, 0, 400, 300}}},
                                                              Json{{"type", "UIScrollViewSmooth"}, {"movement", "Horizontal"},
                                                                   {"m_centerOnChild", "UIRoot/Camera/Pager/Pages"}}})},
                                  {"children", Json::array({Json{{"name", "Pages"},
                                                                 {"components", Json::array({Json{{"type", "CenterOnChild"}}})},
                                                                 {"children", pages}}})}}}));
        view = Find("Pager")->GetComponent<UIScrollViewSmooth>();
        world.RunFrames(1);
    }
    // The finger covers dx in two equal moves and lifts; 120 frames then let the centring come to
    // rest before anything is read.
    void Swipe(float dx) {
        engine::Input::InjectTouchBegan(0, Screen(0, 0));
        engine::Input::InjectTouchMoved(0, Screen(dx * 0.5f, 0));
        engine::Input::InjectTouchMoved(0, Screen(dx, 0));
        engine::Input::InjectTouchEnded(0);
        world.RunFrames(120);
    }
    // Empty text stands for no centred page, so a test fails on a comparison and does not read
    // through a null pointer.
    std::string Centred() const { return view->CenteredObject() ? view->CenteredObject()->name() : ""; }
    float X() { return Find("Pager")->transform().localPosition().x; }
};

TEST_F(Paging, EachSwipeMovesOnePageAndTheEndsHold) {
    Swipe(-150);  // no page centred yet: the first
    EXPECT_EQ(Centred(), "Page0");
    Swipe(-150);
    EXPECT_EQ(Centred(), "Page1");
    EXPECT_FLOAT_EQ(X(), -400.0f);
    Swipe(-300);  // a long swipe is still one page
    EXPECT_EQ(Centred(), "Page2");
    Swipe(-150);
    EXPECT_EQ(Centred(), "Page2");
    EXPECT_FLOAT_EQ(X(), -800.0f);
    Swipe(150);
    EXPECT_EQ(Centred(), "Page1");
    Swipe(150);
    // The swipe before this one already reached Page0; this one pushes past the start and must
    // change nothing.
    Swipe(150);
    EXPECT_EQ(Centred(), "Page0");
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(Paging, AProgrammaticMoveBlocksTouchUntilItEnds) {
    view->OnMoveScroll(2, false);
    // The target counts as centred as soon as the move is asked for, while the view is still on
    // its way and touch is off.
    EXPECT_EQ(Centred(), "Page2");
    EXPECT_FALSE(view->isScroll());
    world.RunFrames(120);
    EXPECT_TRUE(view->isScroll());
    view->OnIndexMoveScroll(0, true);
    EXPECT_FLOAT_EQ(X(), 0.0f);  // forced: at once
    EXPECT_TRUE(view->isScroll());
}

struct CountedBar : ListFixture {};

TEST_F(CountedBar, TheBarFollowsTheWholeItemCount) {
    // The type in the view fields replaces the plain ScrollView of the fixture. The fixture's view
    // pointer still finds the component through its base class.
    BuildList(6, {{"itemSize", 100}, {"maxIndex", 7}, {"columnLimit", 3}, {"otherItemSize", 100}},
              {{"type", "CustomScrollView"}, {"movement", "Vertical"}, {"contentPivot", "TopLeft"},
               {"targetWrapContent", "UIRoot/Camera/List/Content"}},
              100, 100, 0);
    auto* counted = Find("List")->GetComponent<CustomScrollView>();
    ASSERT_NE(counted, nullptr);
    auto* bar = Find("List")->AddComponent<widgets::ScrollBar>();
    counted->verticalScrollBar = bar;
    // Seven items in three columns need three rows, the last one partly filled: 3 * 100 = 300.
    counted->OnUpdateItemCount(7);  // 3 rows of 3
    EXPECT_FLOAT_EQ(counted->maxSize(), 300.0f);
    counted->UpdateScrollbars(true);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    // Window over content: 100 / 300.
    EXPECT_FLOAT_EQ(bar->barSize, 1.0f / 3.0f);
    // The content can travel 300 - 100 = 200 units, so this lands exactly on the end.
    view->MoveRelative({0, 200, 0});  // the last row in view
    counted->UpdateScrollbars(false);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    view->MoveRelative({0, 100, 0});  // over-scrolled: the bar shortens
    counted->UpdateScrollbars(false);
    // The 100 units past the end count as extra length: 100 / (300 + 100) = 0.25.
    EXPECT_FLOAT_EQ(bar->barSize, 0.25f);
    counted->OnUpdateItemCount(1);  // shorter than the view: 0 under a top pivot
    counted->UpdateScrollbars(false);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
}

// The bar follows how far the list has scrolled, not the pooled items, which jump at every wrap.
TEST_F(CountedBar, TheValueIsTheScrolledShareOfTheWholeList) {
    // A pool of 6 over 20 entries of 100 in a window of 300 whose top is the first entry's.
    BuildList(6, {{"itemSize", 100}, {"maxIndex", 20}},
              {{"type", "CustomScrollView"}, {"movement", "Vertical"}, {"contentPivot", "TopLeft"},
               {"targetWrapContent", "UIRoot/Camera/List/Content"}},
              300, 100, -100);
    auto* counted = Find("List")->GetComponent<CustomScrollView>();
    auto* bar = Find("List")->AddComponent<widgets::ScrollBar>();
    counted->verticalScrollBar = bar;
    counted->OnUpdateItemCount(20);
    struct Case {
        float scrolled;
        float value, size;
    };
    // The size is a share of the full 2000 units, but the value is a share of the travel, 2000 -
    // 300 = 1700. Scrolled by 450, the value is 450 / 1700, about 0.26.
    const float full = 300.0f / 2000.0f;
    float at = 0;
    // The last two cases lie 100 past the end and 100 before the start. The value holds at 1 or 0,
    // and the size drops to 300 / 2100.
    for (const Case& c : {Case{0, 0, full}, Case{200, 200.0f / 1700, full}, Case{450, 450.0f / 1700, full},
                          Case{1000, 1000.0f / 1700, full}, Case{1700, 1, full}, Case{1800, 1, 300.0f / 2100},
                          Case{-100, 0, 300.0f / 2100}}) {
        // MoveRelative takes a distance, not a place, so the last position is kept to work out the
        // step.
        view->MoveRelative({0, c.scrolled - at, 0});
        at = c.scrolled;
        counted->UpdateScrollbars(false);
        EXPECT_NEAR(bar->value(), c.value, 1e-5) << c.scrolled;
        EXPECT_NEAR(bar->barSize, c.size, 1e-5) << c.scrolled << ": past either end the bar shortens";
    }
}

TEST_F(Paging, ACentringViewIgnoresTouchFromAPageRequestUntilACentringEnds) {
    // The same pages under the other paging view.
    auto* pager = Find("Pager");
    // Added after the UI was built, so its fields are set by hand here. The pager's first view is
    // switched off below, which leaves one view to handle the pages.
    auto* centring = pager->AddComponent<UICenterOnChildScrollView>();
    centring->movement = widgets::ScrollView::Movement::Horizontal;
    centring->m_CenterOnChild = Find("Pager/Pages")->GetComponent<widgets::CenterOnChild>();
    view->SetEnabled(false);
    centring->OnMoveScroll(true);
    EXPECT_FALSE(centring->isScroll());
    EXPECT_EQ(centring->CenteredObject(), nullptr);  // the request itself moves nothing
    centring->CenterOn(false);                        // before the first page: stays on it
    EXPECT_EQ(centring->CenteredObject()->name(), "Page0");
    world.RunFrames(60);
    // The lock set by the request is lifted when the centring ends, here within 60 frames.
    EXPECT_TRUE(centring->isScroll());
    centring->OnIndexMoveScroll(7, false);  // clamped to the last page
    world.RunFrames(120);
    EXPECT_EQ(centring->CenteredObject()->name(), "Page2");
    // Index 7 becomes 2, the last page: -400 * 2 = -800.
    EXPECT_FLOAT_EQ(X(), -800.0f);
}
