/*
 * Injects touches and checks which events the touched objects receive, and in what order. Two
 * boxes under one panel each carry an EventRecorder, which writes its object's name and the event
 * to one shared list that the tests compare. The later tests use EventListener handlers instead,
 * and cover replacing them, destroying the touched object from inside one, and destroying their
 * owner.
 */
#include <string>
#include <vector>

#include "support/TestComponent.h"
#include "platform/widgets/EventListener.h"
#include "tests/widgets/UiFixture.h"

using engine::Json;

namespace {

// One list for all recorders, so the order of events across objects is kept. Being static it
// outlives each test, so SetUp has to clear it.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

struct EventRecorder : engine::Behaviour, widgets::TouchReceiver {
    void Note(const std::string& e) { Events().push_back(gameObject().name() + "." + e); }
    void OnPress(bool p) override { Note(p ? "Press" : "Release"); }
    void OnClick() override { Note("Click"); }
    void OnSelect(bool s) override { Note(s ? "Select" : "Deselect"); }
    void OnDragStart() override { Note("DragStart"); }
    // Keeps just the x part, cut to a whole number: a move from 5 to 30 is noted as Drag25.
    void OnDrag(engine::Vector2 d) override { Note("Drag" + std::to_string(static_cast<int>(d.x))); }
    void OnDragEnd() override { Note("DragEnd"); }
    void OnDragOver(engine::GameObject*) override { Note("DragOver"); }
    void OnDragOut(engine::GameObject*) override { Note("DragOut"); }
};
WHISK_TEST_COMPONENT(EventRecorder, engine::Behaviour);

// A box is 100 wide, so A at 0 covers x -50 to 50 and B at 200 covers 150 to 250, with a gap
// between them.
Json Box(const char* name, float x) {
    return {{"name", name},
            {"transform", {{"position", {x, 0, 0}}}},
            {"components", Json::array({Json{{"type", "Widget"}, {"width", 100}, {"height", 100}},
                                        Json{{"type", "BoxCollider"}}, Json{{"type", "EventRecorder"}}})}};
}

struct TouchEvents : UiFixture {
    void SetUp() override {
        Events().clear();
        BuildUi(Json::array({Json{{"name", "Panel"},
                                  {"components", Json::array({Json{{"type", "Panel"}}})},
                                  {"children", Json::array({Box("A", 0), Box("B", 200)})}}}));
    }
    using V = std::vector<std::string>;
};

}  // namespace

TEST_F(TouchEvents, ATapPressesSelectsReleasesAndClicks) {
    Tap(Screen(0, 0));
    EXPECT_EQ(Events(), (V{"A.Press", "A.Select", "A.Release", "A.Click"}));
    Events().clear();
    // The selection from the first tap is still held, so A is deselected now, after B's press and
    // before B's own select.
    Tap(Screen(200, 0));
    EXPECT_EQ(Events(), (V{"B.Press", "A.Deselect", "B.Select", "B.Release", "B.Click"}));
}

TEST_F(TouchEvents, ADragPastTheThresholdDragsAndDoesNotClick) {
    engine::Input::InjectTouchBegan(0, Screen(0, 0));
    engine::Input::InjectTouchMoved(0, Screen(5, 0));    // within the threshold
    // Drag distances count from the last move, not from where the touch began: 30 - 5 = 25, then
    // 200 - 30 = 170.
    engine::Input::InjectTouchMoved(0, Screen(30, 0));
    engine::Input::InjectTouchMoved(0, Screen(200, 0));  // over B
    engine::Input::InjectTouchEnded(0);
    // Five events were injected and five frames run. Release and DragEnd still go to A, where the
    // touch began, although it ends over B.
    world.RunFrames(5);
    EXPECT_EQ(Events(), (V{"A.Press", "A.Select", "A.DragStart", "A.Drag25", "A.Drag170", "A.DragOut", "B.DragOver",
                           "A.Release", "A.DragEnd"}));
}

TEST_F(TouchEvents, ReleasingElsewhereOrCancellingDoesNotClick) {
    engine::Input::InjectTouchBegan(0, Screen(0, 0));
    engine::Input::InjectTouchMoved(0, Screen(8, 0));
    engine::Input::InjectTouchMoved(0, Screen(8, 300));  // off every box, a drag
    engine::Input::InjectTouchEnded(0);
    // A second touch, on B this time, that is cancelled in place, so it never moves off the box.
    engine::Input::InjectTouchBegan(1, Screen(200, 0));
    engine::Input::InjectTouchCanceled(1);
    world.RunFrames(6);
    for (const std::string& e : Events()) EXPECT_EQ(e.find("Click"), std::string::npos) << e;
}

TEST_F(TouchEvents, TheListenerHandlerIsReplacedAndGetsItsObject) {
    engine::GameObject* a = Find("Panel/A");
    std::vector<std::string> calls;
    widgets::EventListener::Get(a)->onClick = [&](engine::GameObject* go) { calls.push_back("first " + go->name()); };
    widgets::EventListener::Get(a)->onClick = [&](engine::GameObject* go) { calls.push_back("second " + go->name()); };
    // Get returns the listener already there, so the second assignment above replaces the first
    // handler and no second component appears.
    EXPECT_EQ(a->GetComponents<widgets::EventListener>().size(), 1u);
    Tap(Screen(0, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"second A"}));
}

TEST_F(TouchEvents, AHandlerThatDestroysItsObjectEndsTheEventSafely) {
    engine::GameObject* a = Find("Panel/A");
    // The object goes away in the middle of the tap, at the press, with the release still to come.
    widgets::EventListener::Get(a)->onPress = [](engine::GameObject* go, bool) { engine::DestroyImmediate(go); };
    Tap(Screen(0, 0));
    EXPECT_EQ(Find("Panel/A"), nullptr);
}

TEST_F(TouchEvents, AHandlerOfADestroyedOwnerIsNeverCalled) {
    engine::GameObject* a = Find("Panel/A");
    engine::GameObject* b = Find("Panel/B");
    // B's recorder owns the handlers on A, as a screen owns the handlers of its buttons.
    auto* owner = b->GetComponent<EventRecorder>();
    int clicks = 0, presses = 0;
    widgets::EventListener* listener = widgets::EventListener::Get(a);
    // The owner is stored with the handler and ties it to that component's life, though the
    // listener itself sits on A.
    listener->onClick = {owner, [&clicks](engine::GameObject*) { ++clicks; }};
    listener->onPress = {owner, [&presses](engine::GameObject*, bool) { ++presses; }};
    Tap(Screen(0, 0));
    EXPECT_EQ(clicks, 1);
    // onPress runs for the press and again for the release, so one tap counts two.
    EXPECT_EQ(presses, 2);
    engine::DestroyImmediate(owner);
    // The handler turns empty as soon as its owner is destroyed, while the listener and A live on.
    // The next tap must leave both counts alone.
    EXPECT_FALSE(listener->onClick);
    Tap(Screen(0, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 2);
}
