#include "tests/customwidgets/ListFixture.h"
#include "ui/widgets/FixedScrollObject.h"
#include "ui/widgets/ScrollExtension.h"

using Move = CustomUIWrapContent::WrapContentMoveTypes;

// The window's top edge lies on the first item's top edge at rest, as the list expects.
struct ScrollToIndex : ListFixture {
    int arrivals = 0;
    float PanelY() const { return list->transform().localPosition().y; }
};

TEST_F(ScrollToIndex, ASpringToAnIndexArrivesAtItsOffsetAndReportsOnce) {
    BuildList(6, {{"itemSize", 100}, {"maxIndex", 20}}, {{"movement", "Vertical"}, {"contentPivot", "TopLeft"}}, 300, 100, -100);
    // A 300-unit view shows 3 entries; entry 10 at the top edge puts the content 1000 up.
    wrap->StartScrollMoveSpring(10, Move::LeftorTop, [this] { ++arrivals; }, 8, 0);
    world.RunFrames(240);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FLOAT_EQ(PanelY(), 1000.0f);
    EXPECT_EQ(wrap->GetCenterItem()->name(), "10");
    // Past the last full page the spring stops at the end (17 entries up).
    wrap->StartScrollMoveSpring(19, Move::LeftorTop, [this] { ++arrivals; }, 8, 0);
    world.RunFrames(240);
    EXPECT_EQ(arrivals, 2);
    EXPECT_FLOAT_EQ(PanelY(), 1700.0f);
    // Centring one of the first entries keeps the view at its start.
    wrap->StartScrollMoveSpring(1, Move::Center, [this] { ++arrivals; }, 8, 0);
    world.RunFrames(240);
    EXPECT_FLOAT_EQ(PanelY(), 0.0f);
}

TEST_F(ScrollToIndex, InAGridTheRowIsComparedWithTheRowCount) {
    BuildList(6, {{"itemSize", 100}, {"maxIndex", 20}, {"columnLimit", 3}, {"otherItemSize", 100}},
              {{"movement", "Vertical"}, {"contentPivot", "TopLeft"}}, 300, 100, -100);
    // Entry 19 is in row 6 of 7: at the bottom edge of a 3-row view the content is 4 rows up.
    wrap->ResetContents(20, 19, Move::RightorBottom, [this] { ++arrivals; }, true, 8, 0);
    world.RunFrames(240);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FLOAT_EQ(PanelY(), 400.0f);
}

TEST_F(ScrollToIndex, SteppingToAFarIndexWrapsEveryItemOnTheWay) {
    BuildList(6, {{"itemSize", 100}, {"maxIndex", 10000}}, {{"movement", "Vertical"}, {"contentPivot", "TopLeft"}}, 300, 100, -100);
    wrap->ResetContents(10000, 5000, Move::LeftorTop, [this] { ++arrivals; }, false, 8, 0);
    world.RunFrames(5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FLOAT_EQ(PanelY(), 500000.0f);
    EXPECT_EQ(wrap->GetCenterItem()->name(), "5000");
    for (const auto& t : wrap->children()) {
        const int index = std::stoi(t->gameObject().name());
        EXPECT_NEAR(index, 5000, 3);
        EXPECT_FLOAT_EQ(t->localPosition().y, -100.0f * static_cast<float>(index));
    }
}

TEST_F(ScrollToIndex, AResetWhileInactiveNeitherMovesNorCallsBack) {
    BuildList(6, {{"itemSize", 100}, {"maxIndex", 20}}, {{"movement", "Vertical"}, {"contentPivot", "TopLeft"}}, 300, 100, -100);
    wrap->gameObject().SetActive(false);
    wrap->ResetContents(20, 10, Move::LeftorTop, [this] { ++arrivals; }, true, 8, 0);
    world.RunFrames(60);
    EXPECT_EQ(arrivals, 0);
    EXPECT_FLOAT_EQ(PanelY(), 0.0f);
}

TEST_F(ScrollToIndex, TheEdgeMarkerFollowsARowOutOfSightAndHidesWhileItIsInView) {
    BuildList(6, {{"itemSize", 100}, {"maxIndex", 20}}, {{"movement", "Vertical"}, {"contentPivot", "TopLeft"}}, 300, 100, -100);
    engine::GameObject* marker = engine::GameObject::Create("Marker", &camera->transform());
    auto* fixed = marker->AddComponent<FixedScrollObject>();
    fixed->wrapContent = wrap;
    fixed->scrollView = view;
    fixed->transFixxedTarget = &marker->transform();
    std::vector<bool> told;
    fixed->Activate(10, [&](bool shown) { told.push_back(shown); });
    wrap->WrapContent();
    EXPECT_TRUE(marker->activeSelf());  // row 10 lies below the view: pinned to the bottom
    EXPECT_FLOAT_EQ(marker->transform().localPosition().y, -200.0f);
    view->MoveRelative({0, 900, 0});  // row 10 in view
    EXPECT_FALSE(marker->activeSelf());
    view->MoveRelative({0, 1000, 0});  // scrolled past it: pinned to the top
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_FLOAT_EQ(marker->transform().localPosition().y, 0.0f);
    EXPECT_EQ(told.front(), true);
    fixed->Clear();
    EXPECT_FALSE(marker->activeSelf());
    const size_t before = told.size();
    view->MoveRelative({0, -1900, 0});
    EXPECT_EQ(told.size(), before);  // no longer following
}

TEST_F(ScrollToIndex, ScrollExtensionBringsATargetToTheTopOrCentreOnTheViewsAxesOnly) {
    BuildList(6, {{"itemSize", 100}, {"maxIndex", 20}}, {{"movement", "Vertical"}, {"contentPivot", "TopLeft"}}, 300, 100, -100);
    engine::Transform* item3 = wrap->children()[3].get();  // entry 3 at y -300
    item3->SetLocalPosition({40, -300, 0});                // off the axis: x must not follow
    ScrollExtension::SetTop(view, item3, true);
    // The window's centre is at -100; the point 150 below entry 3 (-450) comes there.
    EXPECT_FLOAT_EQ(PanelY(), 350.0f);
    EXPECT_FLOAT_EQ(list->transform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(panel->clipOffset.y, -350.0f);  // the clip offset moved with it
    // Without instant the goal is rounded and reached by a spring.
    ScrollExtension::MoveScroll(view, {0, -0.6f, 0}, false);
    world.RunFrames(120);
    EXPECT_FLOAT_EQ(PanelY(), 351.0f);
    EXPECT_FLOAT_EQ(ScrollExtension::GetTempMaxScrollPosY(view, -5000, 20, 100), 50 + 100 - 1900);
    ScrollExtension::SetTop(nullptr, item3, true);  // no view: nothing
}
