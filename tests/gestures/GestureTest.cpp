/*
 * Drives drag, pinch and tap gestures with injected touches and compares the log of what they
 * raise. A GestureRig puts the gestures and a Listener on one object, and Play turns a short
 * script into queued input events and steps the world until they are used up. The table test
 * builds a new rig for each script. The other tests keep one rig through several steps, to check
 * the order within a frame and what removing or disabling leaves behind.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"
#include "platform/gestures/ScreenTransformGesture.h"
#include "platform/gestures/TapGesture.h"
#include "support/TestComponent.h"

using engine::Input;
using gestures::ScreenTransformGesture;
using gestures::TapGesture;

namespace {

// The logs are compared as text, so the number format matters: %g writes 30.0 as "30". A format
// with two placeholders simply ignores `c`.
std::string Format(const char* format, double a, double b, double c = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// Listens to a drag, a pinch and a tap gesture and writes what they raise into one log; its
// own Update writes "update", so the log shows where events fall in a frame.
struct Listener : engine::Behaviour {
    std::vector<std::string> log;
    // Off by default, so that the logs of most scripts hold gesture events alone.
    bool logUpdates = false;

    void OnDrag(ScreenTransformGesture& g) { log.push_back(Format("drag %g,%g", g.DeltaPosition().x, g.DeltaPosition().y)); }
    void OnPinch(ScreenTransformGesture& g) {
        log.push_back(Format("pinch %g,%g x%g", g.DeltaPosition().x, g.DeltaPosition().y, g.DeltaScale()));
    }
    void OnTap(TapGesture& g) { log.push_back(Format("tap %g,%g", g.ScreenPosition().x, g.ScreenPosition().y)); }
    void Update() override {
        if (logUpdates) log.push_back("update");
    }
};
WHISK_TEST_COMPONENT(Listener, engine::Behaviour);

struct GestureRig {
    engine::World world;
    // Plain pointers to components of the one object built below; the rig never deletes them.
    ScreenTransformGesture* drag;
    ScreenTransformGesture* pinch;
    TapGesture* tap;
    Listener* listener;

    GestureRig() {
        engine::GameObject* go = engine::GameObject::Create("Gestures");
        drag = go->AddComponent<ScreenTransformGesture>();
        pinch = go->AddComponent<ScreenTransformGesture>();
        // The touch count is all that sets the pinch apart from the drag, which keeps its default.
        pinch->touches = 2;
        tap = go->AddComponent<TapGesture>();
        listener = go->AddComponent<Listener>();
        drag->Transformed.Add(MulticastCallback<ScreenTransformGesture&>::Entry::Of<&Listener::OnDrag>(listener));
        pinch->Transformed.Add(MulticastCallback<ScreenTransformGesture&>::Entry::Of<&Listener::OnPinch>(listener));
        tap->Tapped.Add(TapCallback());
    }
    // Builds a new callback on every call. Removal works only because two callbacks made from the
    // same method and listener compare equal.
    Callback<void(TapGesture&)> TapCallback() { return Callback<void(TapGesture&)>::Of<&Listener::OnTap>(listener); }

    // Plays a script of words: "B<finger>:x,y" down, "M<finger>:x,y" move, "E<finger>" up,
    // "C<finger>" cancel, "W<n>" lets every queued event apply, then n more frames pass.
    void Play(const std::string& script) {
        // The added W1 makes sure that events queued by the last words are applied before the
        // caller reads the log.
        std::istringstream words(script + " W1");
        std::string w;
        while (words >> w) {
            // stoi stops at the first character that is no digit, so "B0:100,100" gives finger 0
            // and "W40" gives 40 frames. A word without a number throws.
            const int n = std::stoi(w.substr(1));
            float x = 0, y = 0;
            if (const auto colon = w.find(':'); colon != std::string::npos)
                std::sscanf(w.c_str() + colon + 1, "%f,%f", &x, &y);
            switch (w[0]) {
                case 'B': Input::InjectTouchBegan(n, {x, y}); break;
                case 'M': Input::InjectTouchMoved(n, {x, y}); break;
                case 'E': Input::InjectTouchEnded(n); break;
                case 'C': Input::InjectTouchCanceled(n); break;
                case 'W':
                    while (Input::pendingEventCount() > 0) world.Step();
                    world.RunFrames(n);
                    break;
            }
        }
    }
};

struct GestureCase {
    const char* name;
    const char* script;
    // The whole log expected, in order; empty when the script must raise nothing.
    std::vector<std::string> fired;
};

}  // namespace

// The rows fix where each movement is measured from. From 100 to 106 nothing is reported, and the
// step to 112 reports 6, not 12. When a second finger has ended a drag at 140, the remaining one
// begins anew: 145 stays silent and 160 reports 15.
TEST(Gestures, TouchSequencesFireWhatTheyShould) {
    // In the pinch row the fingers go from 100 and 200 to 100 and 300: the centre moves from 150
    // to 200, hence 50, and the distance grows from 100 to 200, hence x2.
    const std::vector<GestureCase> cases = {
        {"a quick lift is a tap where it lifted", "B0:100,100 E0", {"tap 100,100"}},
        {"a wiggle under both limits is a tap, not a drag", "B0:100,100 M0:105,100 E0", {"tap 105,100"}},
        {"a drag past the threshold moves frame by frame and is no tap",
         "B0:100,100 M0:130,100 M0:160,110 E0",
         {"drag 30,0", "drag 30,10"}},
        {"the movement below the drag threshold is not reported; within the tap's distance it is also a tap",
         "B0:100,100 M0:106,100 M0:112,100 E0",
         {"drag 6,0", "tap 112,100"}},
        {"a finger held longer than the time limit is no tap", "B0:100,100 W40 E0", {}},
        {"a cancelled touch is no tap", "B0:100,100 C0", {}},
        {"a second finger makes it no tap", "B0:100,100 W1 B1:200,100 W1 E1 W1 E0", {}},
        {"two fingers pinch: the centre's move and the distance ratio",
         "B0:100,100 B1:200,100 W1 M1:300,100 W1 E0 E1",
         {"pinch 50,0 x2"}},
        {"a second finger ends a drag; the one left starts over",
         "B0:100,100 M0:140,100 W1 B1:300,300 W1 E1 W1 M0:145,100 M0:160,100 E0",
         {"drag 40,0", "drag 15,0"}},
        {"frames without touches between two drags and two taps: each starts where it went down",
         "B0:100,100 M0:140,100 E0 W5 B0:300,300 M0:340,300 E0 W5 B0:10,10 E0 W5 B0:20,20 E0",
         {"drag 40,0", "drag 40,0", "tap 10,10", "tap 20,20"}},
    };
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each row, so its log and gestures start out empty.
        GestureRig rig;
        rig.Play(c.script);
        EXPECT_EQ(rig.listener->log, c.fired);
    }
}

TEST(Gestures, EventsGoOutInTheInputStepBeforeAnyUpdate) {
    GestureRig rig;
    rig.world.Step();  // the listener is started
    rig.listener->logUpdates = true;
    Input::InjectTap({10, 10});
    rig.world.RunFrames(2);
    // The tap is not there in the first frame; it comes in the second, ahead of that frame's
    // update.
    EXPECT_EQ(rig.listener->log, (std::vector<std::string>{"update", "tap 10,10", "update"}));
}

TEST(Gestures, ARemovedHandlerOrADisabledGestureFiresNothing) {
    GestureRig rig;
    rig.tap->Tapped.RemoveLast(rig.TapCallback());  // an equal callback takes it away
    rig.Play("B0:1,1 E0");
    // The tap handler is still gone at this point, so with the drag off a one-finger script has
    // nothing left to raise.
    rig.drag->SetEnabled(false);
    rig.Play("B0:100,100 M0:200,100 E0");
    EXPECT_TRUE(rig.listener->log.empty());

    // Disabled mid-drag, it starts over when enabled again: no jump from the old position.
    rig.drag->SetEnabled(true);
    rig.Play("B0:100,100 M0:150,100 W1");
    // The finger is still down here, since the script above has no E0. Its next position, 400,
    // becomes the new start: the 250 from 150 is not reported, only the 20 to 420.
    rig.drag->SetEnabled(false);
    rig.drag->SetEnabled(true);
    rig.Play("M0:400,100 W1 M0:420,100 E0");
    EXPECT_EQ(rig.listener->log, (std::vector<std::string>{"drag 50,0", "drag 20,0"}));
}
