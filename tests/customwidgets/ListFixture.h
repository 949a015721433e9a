#pragma once
#include <string>
#include <vector>

#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "tests/widgets/UiFixture.h"
#include "ui/widgets/CustomUIWrapContent.h"

// A scroll view "List" (a clipping panel of `view` x `view` units on the camera) whose
// content "List/Content" is a recycling list over a pool of touchable items "Item0".. that
// pass their drags on to the view. Drags go through the engine's touches and the UI camera.
struct ListFixture : UiFixture {
    engine::GameObject* list = nullptr;
    CustomUIWrapContent* wrap = nullptr;
    widgets::ScrollView* view = nullptr;
    widgets::Panel* panel = nullptr;

    static engine::Json Item(int i, float size) {
        return engine::Json{{"name", "Item" + std::to_string(i)},
                            {"components", engine::Json::array({engine::Json{{"type", "Widget"}, {"width", size}, {"height", size}},
                                                                engine::Json{{"type", "BoxCollider"}},
                                                                engine::Json{{"type", "DragScrollView"}}})}};
    }

    // `wrapFields` and `viewFields` are merged into the components' fields.
    // `clipCentreY` shifts the window: -100 puts its top edge on the first item's top edge.
    void BuildList(int pool, const engine::Json& wrapFields, const engine::Json& viewFields, float viewSize = 300,
                   float itemSize = 100, float clipCentreY = 0) {
        engine::Json items = engine::Json::array();
        for (int i = 0; i < pool; ++i) items.push_back(Item(i, itemSize));
        engine::Json wrapComponent{{"type", "CustomUIWrapContent"}};
        wrapComponent.update(wrapFields);
        engine::Json viewComponent{{"type", "ScrollView"}, {"dragEffect", "None"}};
        viewComponent.update(viewFields);
        engine::Json children = engine::Json::array(
            {engine::Json{{"name", "Content"}, {"components", engine::Json::array({wrapComponent})}, {"children", items}}});
        BuildUi(engine::Json::array({engine::Json{
            {"name", "List"},
            {"components", engine::Json::array({engine::Json{{"type", "Panel"}, {"clipping", "Clip"},
                                                             {"baseClipRegion", {0, clipCentreY, viewSize, viewSize}}},
                                                viewComponent})},
            {"children", children}}}));
        list = Find("List");
        wrap = Find("List/Content")->GetComponent<CustomUIWrapContent>();
        view = list->GetComponent<widgets::ScrollView>();
        panel = list->GetComponent<widgets::Panel>();
        world.RunFrames(1);  // the start steps lay the pool out
    }

    // A drag of the finger from `from` by (dx, dy) screen pixels, in moves of at most `step`.
    void DragBy(engine::Vector2 from, float dx, float dy, float step = 50) {
        engine::Input::InjectTouchBegan(0, from);
        const float length = std::max(std::fabs(dx), std::fabs(dy));
        const int moves = std::max(1, static_cast<int>(std::ceil(length / step)));
        for (int i = 1; i <= moves; ++i)
            engine::Input::InjectTouchMoved(0, from + engine::Vector2{dx * i / moves, dy * i / moves});
        engine::Input::InjectTouchEnded(0);
        world.RunFrames(moves + 3);
    }

    // The data index each pooled item shows, in pool order; -1 for a hidden item.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (const auto& t : wrap->children())
            shown.push_back(t->gameObject().activeSelf() ? std::stoi(t->gameObject().name()) : -1);
        return shown;
    }
};
