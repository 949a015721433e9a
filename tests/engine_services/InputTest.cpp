/*
 * Queues touches and keys with the Inject calls and checks what Input reports after each
 * BeginFrame. A frame applies queued events in order until one would change the same finger or key
 * a second time; that event and all behind it wait for the next frame. Queue and state are static,
 * so each test begins with Input::Reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/LogCapture.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// One frame's touches as "finger:phase" words, e.g. "0:Began 1:Moved".
std::string Touches() {
    // Indexed by the numeric value of TouchPhase, so the order must match the enum.
    static const char* kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    std::string out;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const engine::Touch t = Input::GetTouch(i);
        if (!out.empty()) out += ' ';
        out += std::to_string(t.fingerId) + ":" + kPhases[static_cast<int>(t.phase)];
    }
    return out;
}

}  // namespace

TEST(Input, InjectedTouchesShowOnePhaseChangePerFingerPerFrame) {
    Input::Reset();
    // A tap is a Began and an Ended for finger 0, so it needs two frames.
    Input::InjectTap({10, 20});
    Input::InjectTouchBegan(1, {100, 100});
    Input::InjectTouchMoved(1, {110, 105});
    // Not merged with the move before it: each move gets its own frame.
    Input::InjectTouchMoved(1, {130, 105});
    Input::InjectTouchCanceled(1);
    // Frame by frame: what the touches look like and where finger 1 is.
    const std::vector<std::string> expected = {
        "0:Began",  // finger 0's Ended waits a frame, and everything queued after it
        "0:Ended 1:Began",
        "1:Moved",
        "1:Moved",
        "1:Canceled",
        "",
    };
    for (size_t frame = 0; frame < expected.size(); ++frame) {
        SCOPED_TRACE(frame);
        Input::BeginFrame();
        EXPECT_EQ(Touches(), expected[frame]);
        // Finger 0 is gone by now, so finger 1 sits at index 0; the index is not the finger id.
        // The delta counts from the previous frame: 130 - 110 = 20.
        if (frame == 3) {
            EXPECT_EQ(Input::GetTouch(0).position, (Vector2{130, 105}));
            EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{20, 0}));
        }
    }
    EXPECT_EQ(Input::pendingEventCount(), 0u);

    // Events for different fingers share a frame; a finger left alone turns Stationary.
    Input::InjectTouchBegan(0, {1, 1});
    Input::InjectTouchBegan(1, {2, 2});
    Input::BeginFrame();
    EXPECT_EQ(Touches(), "0:Began 1:Began");
    // An ended finger stays listed for the frame that reports it and is gone in the next.
    Input::InjectTouchEnded(1);
    Input::BeginFrame();
    EXPECT_EQ(Touches(), "0:Stationary 1:Ended");
    Input::BeginFrame();
    EXPECT_EQ(Touches(), "0:Stationary");
}

TEST(Input, FirstFingerDrivesTheMouseAndKeysChangeOncePerFrame) {
    Input::Reset();
    // Touch and key go down together in frame one. The touch end has to wait a frame and holds the
    // key up back with it, so both arrive in frame two.
    Input::InjectTouchBegan(0, {40, 50});
    Input::InjectKeyDown(KeyCode::Escape);
    Input::InjectTouchEnded(0);
    Input::InjectKeyUp(KeyCode::Escape);
    struct Frame {
        bool held, down, up, backHeld, backDown, backUp;
    };
    // In the up frame the button no longer counts as held, and down and up each last a single
    // frame.
    const Frame frames[] = {
        {true, true, false, true, true, false},
        {false, false, true, false, false, true},
        {false, false, false, false, false, false},
    };
    for (const Frame& f : frames) {
        Input::BeginFrame();
        EXPECT_EQ(Input::GetMouseButton(0), f.held);
        EXPECT_EQ(Input::GetMouseButtonDown(0), f.down);
        EXPECT_EQ(Input::GetMouseButtonUp(0), f.up);
        EXPECT_EQ(Input::GetKey(KeyCode::Escape), f.backHeld);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Escape), f.backDown);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Escape), f.backUp);
    }
    // The position stays where the finger was lifted.
    EXPECT_EQ(Input::mousePosition(), (engine::Vector3{40, 50, 0}));

    // A key press is a down frame, then an up frame, and it waits behind earlier events.
    Input::InjectTap({1, 1});
    Input::InjectKeyPress(KeyCode::Escape);
    // The tap's Ended blocks the key in frame one, so down comes with it in frame two and up in
    // frame three.
    const char* expected[] = {"", "down", "up", ""};
    for (const char* e : expected) {
        Input::BeginFrame();
        EXPECT_STREQ(Input::GetKeyDown(KeyCode::Escape) ? "down" : (Input::GetKeyUp(KeyCode::Escape) ? "up" : ""), e);
    }
}

TEST(Input, EventsForAFingerThatIsNotDownAreDropped) {
    Input::Reset();
    engine::LogCapture log;
    Input::InjectTouchMoved(3, {1, 1});
    Input::InjectTouchEnded(3);
    Input::BeginFrame();
    // A second frame, so that both events are used up even if they do not share one.
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::pendingEventCount(), 0u);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "finger 3"));
    // An index past the touch count gives a Touch with finger id -1.
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
}
