// The speech-bubble overlay and its bubbles and markers, over plain fixture targets carrying
// the actor components they are told apart by.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/helpers/GameObjectUtility.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Widget.h"
#include "simulation/ActCustomer.h"
#include "simulation/ActServer.h"
#include "simulation/Building.h"
#include "simulation/CameraManager.h"
#include "simulation/TipGo.h"
#include "tests/screens/ScreensWorld.h"
#include "ui/screens/PanelPopupSpeechBubble.h"

namespace screens_test {
namespace {

using Mood = Emotion::eType;

// What a bubble shows, as a player sees it.
struct Looks {
    // `LooksOf` fills this struct by position, so a field added or moved here must be added or
    // moved there too. `mood` is the heart effect and `icon` the mood sprite's own object; the two
    // are switched separately. `tap` tells whether the collider is enabled.
    bool shown, order, timer, price, mood, icon, gauge, tap;
    std::string iconSprite, message, menuIcon;
    float eaten, tail, timerFill;
    std::string priceText;
    engine::Color priceColor;
    // Compares every field exactly, floats and colour included. That works because the bubbles
    // compared have reached their state through the same final call, not through different
    // arithmetic.
    bool operator==(const Looks&) const = default;
};

// GoogleTest prints a failed comparison through this. The colour is reduced to one flag: the
// special price colour has a blue of 4/255, about 0.016, which is under 0.5, while white has 1.
std::ostream& operator<<(std::ostream& out, const Looks& l) {
    return out << "shown " << l.shown << " order " << l.order << " timer " << l.timer << " price " << l.price
               << " mood " << l.mood << " icon " << l.icon << " '" << l.iconSprite << "' gauge " << l.gauge << " tap "
               << l.tap << " '" << l.message << "' '" << l.menuIcon << "' " << l.eaten << " " << l.tail << " "
               << l.timerFill << " '" << l.priceText << "' special " << (l.priceColor.b < 0.5f);
}

class SpeechBubbles : public ScreensWorld {
protected:
    // The base setup must come first, since it installs the screens the overlay is fetched from.
    // The tagged camera is what `Camera::main()` finds, and bubbles are placed through it.
    void SetUp() override {
        ScreensWorld::SetUp();
        auto* eye = engine::GameObject::Create("WorldCamera");
        eye->SetTag("MainCamera");
        eye->AddComponent<widgets::Camera>();
        overlay = PrefabManager::Instance().Get<PanelPopupSpeechBubble>();
        ASSERT_NE(overlay, nullptr);
    }
    template <class Kind = void>
    engine::GameObject& Target(const char* name, engine::Vector3 at = {0, 0, 10}) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetPosition(at);
        // With no `Kind` the target gets no actor component at all. The test has to be `if
        // constexpr`, because `AddComponent<void>` would not compile even in a branch that is
        // never taken.
        if constexpr (!std::is_void_v<Kind>) go->AddComponent<Kind>();
        return *go;
    }
    // Asks the overlay each time instead of keeping a pointer, so the result follows the pool when
    // a bubble changes its target.
    BtnSpeechBubble& Bubble(engine::GameObject& target) {
        BtnSpeechBubble* bubble = overlay->FindSpeechBubble(target);
        EXPECT_NE(bubble, nullptr);
        return *bubble;
    }
    // Reads the part's own switch, not that of its parents: a part left on inside a hidden bubble
    // still counts as shown. An unset reference counts as off.
    static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    Looks LooksOf(engine::GameObject& target) {
        BtnSpeechBubble& b = Bubble(target);
        // The values follow the declaration order of `Looks`. Eight flags come first, and
        // neighbours of the same type would swap without a compile error.
        return Looks{b.gameObject().activeSelf(), Active(b.goOrder), Active(b.goTimer), Active(b.goPrice),
                     Active(b.fxHeart), b.sprHeart->gameObject().activeSelf(), Active(b.goHP), b.collider->enabled(),
                     b.sprHeart->spriteName, b.lblMsg->text, b.sprMenuIcon->spriteName, b.sprEatTimer->fillAmount,
                     b.sprTail->fillAmount, b.sprTime->fillAmount, b.lbPrice->text, b.lbPrice->color};
    }

    PanelPopupSpeechBubble* overlay = nullptr;
};

TEST_F(SpeechBubbles, OneBubblePerTargetFromAPoolThatOnlyGrows) {
    engine::GameObject& a = Target<ActCustomer>("A");
    engine::GameObject& b = Target<ActCustomer>("B");
    overlay->ShowSpeech(a, Mood::eHappy);
    overlay->ShowSpeech(a, BigDecimal(12), false, false);
    EXPECT_TRUE(overlay->gameObject().activeSelf()) << "a show call brings the overlay up";
    EXPECT_EQ(overlay->PoolSize(), 1u) << "the second call updates the first bubble";
    EXPECT_TRUE(Active(Bubble(a).goPrice));
    overlay->ShowSpeech(b, Mood::eAngry);
    EXPECT_EQ(overlay->PoolSize(), 2u);
    // Hiding A frees its bubble while B keeps its own, so C below finds one to take and the pool
    // stays at two.
    overlay->HideSpeech(a);
    EXPECT_TRUE(Bubble(b).gameObject().activeSelf());
    engine::GameObject& c = Target<ActCustomer>("C");
    overlay->ShowSpeech(c, Mood::eBoard);
    EXPECT_EQ(overlay->PoolSize(), 2u) << "a hidden bubble is reused";
    EXPECT_EQ(overlay->FindSpeechBubble(c)->gameObject().name(), "C");
    EXPECT_EQ(overlay->FindSpeechBubble(a), nullptr) << "the reused bubble follows C alone";
    overlay->CloseAllSpeechBubble();
    // A closed bubble still remembers its target until another one takes it, which is why the
    // lookup for C finds it here although it is switched off.
    EXPECT_FALSE(overlay->FindSpeechBubble(c)->gameObject().activeSelf());
    EXPECT_EQ(overlay->PoolSize(), 2u);
}

TEST_F(SpeechBubbles, AKeptSlotNeverReachesABubbleThatNowFollowsAnotherTarget) {
    engine::GameObject& a = Target<ActCustomer>("A");
    engine::GameObject& b = Target<ActCustomer>("B");
    SpeechSlot slotA, slotB;
    // The braces pair the target with the caller's slot. The slot is a shortcut to the bubble, and
    // the rest of this test checks that it is not trusted once the bubble has moved on.
    overlay->ShowSpeech({a, slotA}, Mood::eHappy);
    BtnSpeechBubble* first = overlay->FindSpeechBubble(a);
    EXPECT_EQ(slotA.bubble.get(), first) << "the overlay keeps the bubble it gave in the caller's slot";
    overlay->HideSpeech({a, slotA});
    overlay->ShowSpeech({b, slotB}, Mood::eAngry);
    ASSERT_EQ(overlay->FindSpeechBubble(b), first) << "B took the bubble back in the pool";
    EXPECT_EQ(overlay->FindSpeechBubble({a, slotA}), nullptr) << "A's slot reads as none";
    // A's slot still points at the bubble that B now has. This call must find nothing for A, and
    // the show after it must take a second bubble, hence the pool size of 2.
    overlay->HideGague({a, slotA});
    overlay->ShowSpeech({a, slotA}, Mood::eBoard);
    EXPECT_EQ(overlay->PoolSize(), 2u);
    EXPECT_EQ(first->Target(), &b);
    EXPECT_EQ(first->sprHeart->spriteName, "Icon_State_Angry") << "B's bubble kept B's mood";
    EXPECT_EQ(overlay->FindSpeechBubble(a), slotA.bubble.get()) << "A's slot holds its new bubble";
    EXPECT_NE(slotA.bubble.get(), first);

    engine::GameObject& c = Target<ActCustomer>("C");
    overlay->ShowSpeech(c, Mood::eHappy);
    // C was shown without a slot, so this one starts empty and is filled by the lookup itself.
    SpeechSlot late;
    EXPECT_EQ(overlay->FindSpeechBubble({c, late}), overlay->FindSpeechBubble(c));
    EXPECT_NE(late.bubble.get(), nullptr) << "a bubble given without a slot is kept once found";
}

TEST_F(SpeechBubbles, TipsSpeakingEveryFrameFollowTheirBubblesThroughThePool) {
    engine::GameObject& tipA = Target("TipA");
    engine::GameObject& tipB = Target("TipB");
    tipA.AddComponent<TipGo>()->Init(1, BigDecimal(100), false);
    tipB.AddComponent<TipGo>()->Init(2, BigDecimal(200), false);
    // The test makes no show call for the tips: they speak from their own update, so frames have
    // to run before they have bubbles.
    Frames(2);
    ASSERT_EQ(overlay->PoolSize(), 2u);
    BtnSpeechBubble* ofA = overlay->FindSpeechBubble(tipA);
    // Both bubbles become free at once, and the guest takes the first before the tips get another
    // frame. One old bubble is then left for two tips, so the pool has to grow from 2 to 3.
    overlay->CloseAllSpeechBubble();
    engine::GameObject& guest = Target<ActCustomer>("Guest");
    overlay->ShowSpeech(guest, Mood::eHappy);
    EXPECT_EQ(overlay->FindSpeechBubble(guest), ofA) << "the guest took the first bubble back in the pool";
    Frames(1);
    EXPECT_EQ(overlay->PoolSize(), 3u);
    // Checks that each bubble points back at the target it was looked up by, so no two of the
    // three share one.
    for (engine::GameObject* target : {&tipA, &tipB, &guest}) EXPECT_EQ(Bubble(*target).Target(), target);
    EXPECT_EQ(ofA->sprHeart->spriteName, "Icon_State_Delicious") << "the tip that lost it no longer writes to it";
    EXPECT_EQ(Bubble(tipA).lbPrice->text, BigDecimal(100).ToUnitString());
    EXPECT_EQ(Bubble(tipB).lbPrice->text, BigDecimal(200).ToUnitString());
    EXPECT_NE(&Bubble(tipA), &Bubble(tipB));
}

TEST_F(SpeechBubbles, GaugesAreForStaffOnlyAndAStaffBubbleStaysWhenHidden) {
    engine::GameObject& chef = Target<ActServer>("Chef");
    engine::GameObject& guest = Target<ActCustomer>("Guest");
    overlay->ShowSpeech(chef, Mood::eTired);
    // Both are given the same mood, so the actor component is the only difference that can decide
    // who gets a gauge.
    overlay->ShowSpeech(guest, Mood::eTired);
    overlay->ShowGague(guest, 0.5f);
    EXPECT_FALSE(Active(Bubble(guest).goHP));
    overlay->ShowGague(chef, 0.5f);
    EXPECT_TRUE(Active(Bubble(chef).goHP));
    EXPECT_FLOAT_EQ(Bubble(chef).sliderHP->value(), 0.5f);
    // An empty gauge starts the warning clip, and the 0.2 given below stops it again.
    overlay->ShowGague(chef, 0);
    EXPECT_TRUE(Bubble(chef).anis->IsPlaying(BtnSpeechBubble::WarningClip));
    // Stands in for a clip stopped halfway through its colouring. Without the red, the white
    // checked below could simply be the colour the gauge had from the start.
    Bubble(chef).sliderBG->color = {1, 0, 0, 1};
    overlay->ShowGague(chef, 0.2f);
    EXPECT_FALSE(Bubble(chef).anis->isPlaying());
    EXPECT_EQ(Bubble(chef).sliderBG->color, (engine::Color{1, 1, 1, 1})) << "the warning's end whitens the gauge";
    overlay->HideGague(chef);
    EXPECT_FALSE(Active(Bubble(chef).goHP));
    overlay->HideSpeech(chef);
    EXPECT_TRUE(Bubble(chef).gameObject().activeSelf()) << "a staff cat's bubble stays, empty";
    // Not being ready keeps the pool from handing the cat's bubble to someone else while it is
    // still up. The guest's bubble, hidden the same way, is ready at once.
    EXPECT_FALSE(Bubble(chef).isReady());
    overlay->HideSpeech(guest);
    EXPECT_TRUE(Bubble(guest).isReady());
}

// No frame runs in this test, so what is checked comes from the show calls alone and not from an
// update of the bubble or the tip.
TEST_F(SpeechBubbles, TheLooksOfOrdersPricesAndTimers) {
    engine::GameObject& tip = Target<TipGo>("Tip");
    engine::GameObject& guest = Target<ActCustomer>("Guest");
    overlay->ShowSpeech(tip, BigDecimal(1500), false, true);
    EXPECT_FLOAT_EQ(Bubble(tip).goPrice->transform().localPosition().y, 30);
    EXPECT_EQ(Bubble(tip).lbPrice->text, BigDecimal(1500).ToUnitString());
    EXPECT_EQ(Bubble(tip).lbPrice->color, (engine::Color{1.0f, 235 / 255.0f, 4 / 255.0f, 1}));
    overlay->ShowSpeech(guest, BigDecimal(5), true, false);
    EXPECT_FLOAT_EQ(Bubble(guest).goPrice->transform().localPosition().y, 158);
    EXPECT_TRUE(Active(Bubble(guest).fxHeart)) << "tired shows the mood";

    // The fourth argument is the share already eaten, while the timer shows what is left: 0.9
    // eaten gives a fill of 1 - 0.9 = 0.1. The last argument is the time waited.
    overlay->ShowSpeech(guest, "x2", "Icon_Menu_101", 0.9f, 1);
    // The reference stays good for the rest of the test, as the guest is never hidden and so keeps
    // the same bubble.
    BtnSpeechBubble& order = Bubble(guest);
    EXPECT_TRUE(Active(order.goOrder));
    // The price came from the previous call on this bubble; an order has to switch it off, not
    // just add its own parts.
    EXPECT_FALSE(Active(order.goPrice));
    EXPECT_NEAR(order.sprEatTimer->fillAmount, 0.1f, 1e-5);
    EXPECT_NEAR(order.sprTail->fillAmount, 0.5f, 1e-5);
    EXPECT_TRUE(order.collider->enabled());
    EXPECT_EQ(order.sprMenuIcon->spriteName, "Icon_Menu_101");
    overlay->ShowSpeech(guest, "x2", "", 1, 1);
    EXPECT_FALSE(order.collider->enabled()) << "eaten up: nothing to tap";
    overlay->ShowSpeech(guest, "x2", "", 0, 1);
    EXPECT_FLOAT_EQ(order.sprTail->fillAmount, 1) << "the tail fill stays within 0..1";
    EXPECT_FALSE(Active(order.fxHeart));
    // Only the time waited is far larger than in the calls above, 100 against 1, so boredom is the
    // one thing that can bring the mood up here.
    overlay->ShowSpeech(guest, "x2", "", 0.5f, 100);
    EXPECT_TRUE(Active(order.fxHeart)) << "waited past the boredom time";
    EXPECT_EQ(order.sprHeart->spriteName, "Icon_State_Boring");

    // The timer fill is taken as given, 0.25 for 0.25, unlike the eating timer, which is turned
    // round.
    overlay->ShowSpeech(guest, false, Mood::eRest, 0.25f);
    EXPECT_TRUE(Active(order.goTimer));
    EXPECT_FLOAT_EQ(order.sprTime->fillAmount, 0.25f);
    EXPECT_EQ(order.sprHeart->spriteName, "Icon_State_Sleepy");
    overlay->ShowSpeech(guest, Mood::eNone);
    EXPECT_FALSE(order.sprHeart->gameObject().activeSelf()) << "no mood hides the icon";
}

TEST_F(SpeechBubbles, AHideRightAfterATapWaitsASecondUnlessTheBubbleIsShownAgain) {
    engine::GameObject& guest = Target<ActCustomer>("Guest");
    overlay->ShowSpeech(guest, "x1", "", 0.5f, 1);
    BtnSpeechBubble& bubble = Bubble(guest);
    Frames(2);
    // The tap starts an effect on the bubble. Hiding it at once would cut that effect off, so the
    // hide that follows is put off.
    bubble.OnTap();
    EXPECT_TRUE(Active(bubble.FX));
    overlay->HideSpeech(guest);
    // The two waits enclose the delay: after 50 frames the bubble must still be up, and after 12
    // more, 62 in all, it must be gone and free for reuse.
    Frames(50);
    EXPECT_TRUE(bubble.gameObject().activeSelf());
    Frames(12);
    EXPECT_TRUE(bubble.isReady());
    EXPECT_FALSE(bubble.gameObject().activeSelf());

    overlay->ShowSpeech(guest, "x1", "", 0.5f, 1);
    bubble.OnTap();
    overlay->HideSpeech(guest);
    Frames(30);
    // Comes 30 frames into the delay. The 60 frames after it make 90 since the hide, well past the
    // 62 that were enough above, so a hide still pending would have struck by then.
    overlay->ShowSpeech(guest, "x1", "", 0.6f, 1);
    Frames(60);
    EXPECT_TRUE(bubble.gameObject().activeSelf()) << "showing it again cancelled the pending hide";
    EXPECT_TRUE(Active(bubble.goOrder));
}

// Guards against updates that skip work because a value looks the same as last time. If a call
// remembered its last arguments but missed what another call changed in between, the repeat would
// leave the wrong parts on show.
TEST_F(SpeechBubbles, ACallRepeatedAfterAnyOtherShowsWhatItShowsOnAFreshBubble) {
    using Call = std::function<void(PanelPopupSpeechBubble&, engine::GameObject&)>;
    // Several entries differ only in their numbers, such as `timer` with 0.25 and `timer later`
    // with 0.5. They catch a skipped value where the parts shown are the same.
    const std::vector<std::pair<const char*, Call>> calls = {
        {"happy", [](auto& o, auto& t) { o.ShowSpeech(t, Mood::eHappy); }},
        {"angry", [](auto& o, auto& t) { o.ShowSpeech(t, Mood::eAngry); }},
        {"no mood", [](auto& o, auto& t) { o.ShowSpeech(t, Mood::eNone); }},
        {"order", [](auto& o, auto& t) { o.ShowSpeech(t, "2", "Icon_Menu_101", 0.5f, 1); }},
        {"order bored", [](auto& o, auto& t) { o.ShowSpeech(t, "2", "Icon_Menu_101", 0.5f, 100); }},
        {"order later", [](auto& o, auto& t) { o.ShowSpeech(t, "2", "Icon_Menu_101", 0.25f, 2); }},
        {"order eaten", [](auto& o, auto& t) { o.ShowSpeech(t, "1", "Icon_Menu_102", 1, 1); }},
        {"timer", [](auto& o, auto& t) { o.ShowSpeech(t, false, Mood::eRest, 0.25f); }},
        {"timer later", [](auto& o, auto& t) { o.ShowSpeech(t, false, Mood::eRest, 0.5f); }},
        {"timer tired", [](auto& o, auto& t) { o.ShowSpeech(t, true, Mood::eRest, 0.75f); }},
        {"price", [](auto& o, auto& t) { o.ShowSpeech(t, BigDecimal(12), false, false); }},
        {"price higher", [](auto& o, auto& t) { o.ShowSpeech(t, BigDecimal(12000), false, false); }},
        {"price special tired", [](auto& o, auto& t) { o.ShowSpeech(t, BigDecimal(12), true, true); }},
        {"gauge", [](auto& o, auto& t) { o.ShowGague(t, 0.5f); }},
        {"no gauge", [](auto& o, auto& t) { o.HideGague(t); }},
        {"hide", [](auto& o, auto& t) { o.HideSpeech(t); }},
    };
    auto looks = [&](engine::GameObject& target) { return LooksOf(target); };
    // A price bubble to start from: made, and showing what no other call shows.
    const Call start = [](auto& o, auto& t) { o.ShowSpeech(t, BigDecimal(7), false, true); };
    // Numbers the targets across all 16 x 16 = 256 pairs, so each pair works on new objects with
    // names of their own.
    int n = 0;
    for (const auto& [firstName, first] : calls)
        for (const auto& [otherName, other] : calls) {
            SCOPED_TRACE(std::string(firstName) + ", " + otherName + ", " + firstName);
            const std::string name = "Cat" + std::to_string(n++);
            // A staff cat, because a guest gets no gauge and the gauge calls would then test
            // nothing.
            engine::GameObject& cat = Target<ActServer>(name.c_str());
            engine::GameObject& fresh = Target<ActServer>((name + "Fresh").c_str());
            start(*overlay, cat);
            first(*overlay, cat);
            other(*overlay, cat);
            // The cat has now had first, other, first, and the fresh one below gets just other,
            // first. Equal looks mean the earlier first left no trace. With `order` and `hide`,
            // for instance, the second order must switch everything on again.
            first(*overlay, cat);
            start(*overlay, fresh);
            other(*overlay, fresh);
            first(*overlay, fresh);
            EXPECT_EQ(looks(cat), looks(fresh));
            // Puts this pair's bubbles back so that later pairs reuse them, which also checks that
            // nothing stays behind from an earlier target.
            overlay->CloseAllSpeechBubble();
        }
}

TEST_F(SpeechBubbles, ACallerIsToldItsCallWouldChangeNothingOnlyWhileThatHolds) {
    using Call = std::function<void(PanelPopupSpeechBubble&, SpeechTarget)>;
    struct Case {
        const char* name;
        // Speech and gauge calls are remembered separately in a slot, so the question has to name
        // the kind that the call belongs to.
        SpeechSlot::Call kind;
        Call call;
    };
    const Case cases[] = {
        {"happy", SpeechSlot::Speech, [](auto& o, auto t) { o.ShowSpeech(t, Mood::eHappy); }},
        {"order", SpeechSlot::Speech, [](auto& o, auto t) { o.ShowSpeech(t, "2", "Icon_Menu_101", 0.5f, 1); }},
        {"order bored", SpeechSlot::Speech, [](auto& o, auto t) { o.ShowSpeech(t, "2", "Icon_Menu_101", 0.5f, 100); }},
        {"timer", SpeechSlot::Speech, [](auto& o, auto t) { o.ShowSpeech(t, false, Mood::eRest, 0.25f); }},
        {"price", SpeechSlot::Speech, [](auto& o, auto t) { o.ShowSpeech(t, BigDecimal(12), true, true); }},
        {"hide", SpeechSlot::Speech, [](auto& o, auto t) { o.HideSpeech(t); }},
        {"gauge", SpeechSlot::Gauge, [](auto& o, auto t) { o.ShowGague(t, 0.5f); }},
        {"no gauge", SpeechSlot::Gauge, [](auto& o, auto t) { o.HideGague(t); }},
    };
    int n = 0;
    // Each of the 8 calls is tried after each of the 8, itself included: 64 pairs, each with a new
    // cat and an empty slot.
    for (const Case& before : cases)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(before.name) + ", " + c.name);
            engine::GameObject& cat = Target<ActServer>(("Cat" + std::to_string(n++)).c_str());
            SpeechSlot slot;
            before.call(*overlay, {cat, slot});
            c.call(*overlay, {cat, slot});
            ASSERT_TRUE(slot.Unchanged(c.kind)) << "nothing moved the bubble since the call";
            const BtnSpeechBubble* bubble = overlay->FindSpeechBubble(cat);
            // There may be no bubble at all: `hide` followed by `no gauge` on a new cat never
            // makes one. The looks are then left out, and the repeat is only checked for not
            // creating a bubble.
            const std::optional<Looks> left = bubble ? std::optional(LooksOf(cat)) : std::nullopt;
            c.call(*overlay, {cat, slot});
            if (bubble)
                EXPECT_EQ(LooksOf(cat), *left) << "the call again changes nothing";
            else
                EXPECT_EQ(overlay->FindSpeechBubble(cat), nullptr);
            EXPECT_TRUE(slot.Unchanged(c.kind));
            // Read before the close below, which would switch the bubble off and make the answer
            // false in any case.
            const bool shown = bubble && bubble->gameObject().activeSelf();
            overlay->CloseAllSpeechBubble();
            // With `happy, hide` the staff bubble is still up, so closing it is a change and the
            // slot must stop answering yes. Where no bubble is up, closing alters nothing and the
            // answer stays yes.
            EXPECT_EQ(slot.Unchanged(c.kind), !shown) << "closing every bubble changes a shown one";
        }

    // The changes made by anything else than the caller's calls.
    engine::GameObject& guest = Target<ActCustomer>("Guest");
    engine::GameObject& other = Target<ActCustomer>("Other");
    // One slot serves all the changes below, so each round also shows that a new call makes a
    // spoiled slot good again.
    SpeechSlot slot;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the overlay is hidden", [&] { overlay->gameObject().SetActive(false); }},
        {"the bubble is hidden", [&] { Bubble(guest).gameObject().SetActive(false); }},
        {"the bubble is tapped", [&] { Bubble(guest).OnTap(); }},
        {"a call without the slot", [&] { overlay->ShowSpeech(guest, Mood::eAngry); }},
        {"the bubble goes to another", [&] {
             // The hide has to come first: it frees the guest's bubble for the other target.
             // Otherwise the other would get a bubble of its own and the slot would still be
             // right.
             overlay->HideSpeech(guest);
             overlay->ShowSpeech(other, Mood::eHappy);
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        overlay->ShowSpeech({guest, slot}, Mood::eHappy);
        ASSERT_TRUE(slot.Unchanged(SpeechSlot::Speech));
        change();
        EXPECT_FALSE(slot.Unchanged(SpeechSlot::Speech));
        // Only matters after the round in which the other target took the bubble; it frees it
        // again before the next show.
        overlay->HideSpeech(other);
        Frames(2);
    }
    // The last change gave the guest's bubble away, so there is nothing to hide. The slot must
    // remember that too, or a caller hiding on each frame would search again each time.
    overlay->HideSpeech({guest, slot});
    EXPECT_TRUE(slot.Unchanged(SpeechSlot::Speech)) << "a hide that finds no bubble is settled too";
}

// The tip repeats one price, so its calls could be skipped as unchanged. These changes come from
// outside the tip, and it has to notice them through its slot.
TEST_F(SpeechBubbles, ATipSpeakingTheSamePriceShowsItAgainOnceAnythingElseChangedItsBubble) {
    engine::GameObject& tip = Target("Tip");
    tip.AddComponent<TipGo>()->Init(1, BigDecimal(100), false);
    Frames(2);
    const Looks shown = LooksOf(tip);
    ASSERT_TRUE(shown.price);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"every bubble closed", [&] { overlay->CloseAllSpeechBubble(); }},
        {"the overlay hidden", [&] { overlay->gameObject().SetActive(false); }},
        {"the bubble hidden", [&] { Bubble(tip).gameObject().SetActive(false); }},
        {"another call for the tip", [&] { overlay->ShowSpeech(tip, Mood::eAngry); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        // A single frame must be enough, since the tip speaks on each one. It also has to bring
        // the overlay back up when that was what got hidden.
        Frames(1);
        EXPECT_TRUE(overlay->gameObject().activeSelf());
        const Looks now = LooksOf(tip);
        // The mood must be off again: the angry call switched it on, and the price has to clear
        // it, not just appear beside it.
        EXPECT_TRUE(now.shown && now.price && !now.order && !now.timer && !now.mood);
        EXPECT_EQ(now.priceText, shown.priceText);
    }
}

TEST_F(SpeechBubbles, ABubbleWhoseTargetHasGoneGoesBackToThePool) {
    engine::GameObject& guest = Target<ActCustomer>("Guest");
    overlay->ShowSpeech(guest, Mood::eHappy);
    // Kept as a pointer, because once the guest is destroyed there is no target left to look the
    // bubble up by.
    BtnSpeechBubble* bubble = overlay->FindSpeechBubble(guest);
    engine::DestroyImmediate(&guest);
    // Nobody tells the overlay that the guest has gone; the bubble has to find out during these
    // frames.
    Frames(2);
    EXPECT_TRUE(bubble->isReady());
}

TEST_F(SpeechBubbles, MarkersAreOnePerBuildingAndLeaveWithTheirTarget) {
    // The building marker needs a real building, so this test loads a stage, unlike the others
    // here that make do with bare targets.
    ASSERT_TRUE(Load(1001));
    Building* building = stage->Buildings()[1].get();
    ASSERT_NE(building, nullptr);
    overlay->ShowPrepareBuilding(*building);
    overlay->ShowPrepareBuilding(*building);
    EXPECT_EQ(overlay->BuildingMarkerCount(), 1u);
    engine::GameObject& cat = Target<ActServer>("Cat");
    Actor& actor = *cat.GetComponent<ActServer>();
    // Cat markers are looked up by the actor's id and not by its object, so the id is set before
    // the marker is made.
    actor.id = 77;
    overlay->ShowPrepareCat(actor);
    overlay->ShowPrepareCat(actor);
    EXPECT_EQ(overlay->CatMarkerCount(), 1u);
    EXPECT_EQ(overlay->CatMarker(77)->Target(), &cat);
    engine::DestroyImmediate(&cat);
    Frames(2);
    EXPECT_EQ(overlay->CatMarkerCount(), 0u) << "a marker whose cat has gone leaves";
    overlay->CloseAllSpeechBubble();
    // Closing removes the markers themselves and brings the count to 0, whereas closed speech
    // bubbles stay in the pool to be used again.
    EXPECT_EQ(overlay->BuildingMarkerCount(), 0u);
    overlay->ShowPrepareBuilding(*building);
    overlay->HidePrepareBuilding(*building);
    EXPECT_EQ(overlay->BuildingMarkerCount(), 0u);
}

TEST_F(SpeechBubbles, NarrowScreensStretchTheBubblesHeightButNotTheMarkers) {
    engine::GameObject& guest = Target<ActServer>("Guest", {1, 1, 10});
    Actor& actor = *guest.GetComponent<ActServer>();
    struct Case {
        int width, height;
        bool stretched;
    };
    // 1280 / 960 is about 1.33 and must not be stretched; 1000 / 800 is 1.25 and must be. The
    // limit lies between these two shapes.
    for (const Case c : {Case{1280, 960, false}, Case{1000, 800, true}}) {
        SCOPED_TRACE(c.width);
        engine::Screen::SetResolution(c.width, c.height);
        overlay->ShowSpeech(guest, Mood::eHappy);
        overlay->ShowPrepareCat(actor);
        Frames(2);
        const engine::Vector3 bubble = Bubble(guest).transform().position();
        const engine::Vector3 marker = overlay->CatMarker(actor.id)->transform().position();
        EXPECT_NEAR(bubble.x, marker.x, 1e-3);
        widgets::Camera* ui = WorldUI::InterfaceCamera();
        const float viewportY = widgets::Camera::main()->WorldToViewportPoint(guest.transform().position()).y;
        // The stretch multiplies the height within the view, counted from the bottom: a target at
        // 0.6 is placed as if at 0.66. The 0.5 for x is only a filler, since just y is read from
        // the result.
        const float expectedY = ui->ViewportToWorldPoint({0.5f, viewportY * (c.stretched ? 1.1f : 1.0f), 0}).y;
        EXPECT_NEAR(bubble.y, expectedY, 1e-2);
        // The marker, made for the same target in the same frames, gets the plain height. This
        // shows that the factor belongs to the bubble and not to the cameras.
        EXPECT_NEAR(marker.y, ui->ViewportToWorldPoint({0.5f, viewportY, 0}).y, 1e-2);
        EXPECT_FLOAT_EQ(bubble.z, 0);
    }
}

// A bubble may skip placing itself while nothing has changed. Each case alters one of the things
// its place depends on, and missing one would leave the bubble at an old spot.
TEST_F(SpeechBubbles, ABubbleAtRestIsPlacedAgainOnceAnythingItIsPlacedFromChanges) {
    engine::GameObject& guest = Target<ActCustomer>("Guest", {1, 1, 10});
    engine::Transform& eye = engine::GameObject::Find("WorldCamera")->transform();
    widgets::Camera& world = *widgets::Camera::main();
    widgets::Camera& ui = *WorldUI::InterfaceCamera();
    overlay->ShowSpeech(guest, Mood::eHappy);
    BtnSpeechBubble& bubble = Bubble(guest);
    // `moves`: the change moves the bubble's place (else it only undoes what a stale bubble keeps).
    struct Case {
        const char* change;
        bool moves;
        std::function<void()> apply;
    };
    // The cases run in order on the same scene and are not undone: when the zoom is tested, the
    // camera has already moved and turned.
    const Case cases[] = {
        {"the target moves", true, [&] { guest.transform().SetPosition({2, 1, 10}); }},
        {"the world camera moves", true, [&] { eye.SetPosition({0.5f, 0, 0}); }},
        {"the world camera turns", true, [&] { eye.SetRotation(engine::Quaternion::Euler({0, 5, 0})); }},
        {"the world camera zooms", true, [&] { world.fieldOfView = 40; }},
        {"the interface camera zooms", true, [&] { ui.orthographicSize = 300; }},
        {"the screen narrows", true, [&] { engine::Screen::SetResolution(1000, 800); }},
        {"the overlay moves", false,
         [&] { overlay->transform().SetPosition(overlay->transform().position() + engine::Vector3{0, 7, 0}); }},
        {"something else moves the bubble", false, [&] { bubble.transform().SetLocalPosition({40, 40, 0}); }},
        {"another world camera takes over", true,
         [&] {
             // With the old camera off, the main camera is the new one. It stands at the origin
             // with default settings, while the old one was moved, turned and zoomed, so the
             // bubble's place has to change.
             world.SetEnabled(false);
             auto* other = engine::GameObject::Create("OtherCamera");
             other->SetTag("MainCamera");
             other->AddComponent<widgets::Camera>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Lets the bubble come to rest, so that the single frame after the change is the one that
        // has to notice it.
        Frames(2);
        const engine::Vector3 before = bubble.transform().position();
        c.apply();
        Frames(1);
        // Where `moves` is false the bubble must end up where it was. Shifting the overlay by 7
        // would carry a stale bubble along, so staying put there means it was placed again.
        EXPECT_EQ(!(bubble.transform().position() == before), c.moves);
        // A bubble given its target now is placed from scratch.
        engine::GameObject& twin = Target<ActCustomer>("Twin", guest.transform().position());
        overlay->ShowSpeech(twin, Mood::eHappy);
        EXPECT_EQ(bubble.transform().position(), Bubble(twin).transform().position());
        // Destroyed at once, so the twin's bubble goes back to the pool and the next round starts
        // with the guest alone.
        engine::DestroyImmediate(&twin);
    }
}

TEST_F(SpeechBubbles, ABubblePlacedThroughTheCameraManagerIsPlacedAgainWhenItsCamerasChange) {
    engine::GameObject& guest = Target<ActCustomer>("Guest", {1, 1, 10});
    widgets::Camera& ui = *WorldUI::InterfaceCamera();
    // These cameras carry no tag, so a bubble can reach them only through the manager's fields and
    // not through `Camera::main()`.
    auto camera = [](const char* name, engine::Vector3 at) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetPosition(at);
        return go->AddComponent<widgets::Camera>();
    };
    engine::GameObject* rig = engine::GameObject::Create("CameraRig");
    auto* manager = rig->AddComponent<CameraManager>();
    manager->_mainCamera = camera("ManagerEye", {0.5f, 0, 0});
    manager->_uiCamera = &ui;
    overlay->ShowSpeech(guest, Mood::eHappy);
    BtnSpeechBubble& bubble = Bubble(guest);
    // Order matters: each case starts from what the one before left. The third destroys the camera
    // set by the first, and the last removes the manager together with the wide camera it was
    // given.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"the manager is given another world camera", [&] { manager->_mainCamera = camera("OtherEye", {0, 0.5f, 0}); }},
        {"the manager is given another interface camera",
         [&] {
             widgets::Camera* wide = camera("WideInterface", {});
             wide->orthographic = true;
             // Twice the size makes the same spot on the screen lie twice as far from the middle
             // in world units, so the bubble is bound to move.
             wide->orthographicSize = ui.orthographicSize * 2;
             manager->_uiCamera = wide;
         }},
        {"its world camera goes, the tagged one takes over",
         [&] { engine::DestroyImmediate(&manager->_mainCamera->gameObject()); }},
        {"the manager goes, the interface's own camera takes over", [&] { engine::DestroyImmediate(rig); }},
    };
    for (const auto& [change, apply] : cases) {
        SCOPED_TRACE(change);
        Frames(2);
        const engine::Vector3 before = bubble.transform().position();
        apply();
        Frames(1);
        // The cameras stand in different places, x 0.5, then y 0.5, then the origin, so a bubble
        // that missed a switch would be caught staying where it was.
        EXPECT_FALSE(bubble.transform().position() == before);
        // Where a bubble given its target now is placed.
        engine::GameObject& twin = Target<ActCustomer>("Twin", guest.transform().position());
        overlay->ShowSpeech(twin, Mood::eHappy);
        EXPECT_EQ(bubble.transform().position(), Bubble(twin).transform().position());
        engine::DestroyImmediate(&twin);
    }
}

TEST_F(SpeechBubbles, ABubblePlacedWhileATouchIsHandledIsPlacedThroughTheTouchedCamera) {
    // Fixes the size so that the tap at 640, 360 lands in the exact middle, where the button sits
    // as a child of the touched camera.
    engine::Screen::SetResolution(1280, 720);
    engine::GameObject& guest = Target<ActCustomer>("Guest", {1, 1, 10});
    widgets::Camera& touched = *WorldUI::InterfaceCamera();
    // The camera manager's own interface camera sees twice as far.
    auto* manager = engine::GameObject::Create("CameraRig")->AddComponent<CameraManager>();
    manager->_mainCamera = widgets::Camera::main();
    auto* wide = engine::GameObject::Create("WideInterface")->AddComponent<widgets::Camera>();
    wide->orthographic = true;
    wide->orthographicSize = touched.orthographicSize * 2;
    // From here the two interface cameras disagree about where the guest's bubble belongs, which
    // lets the checks tell which one was used.
    manager->_uiCamera = wide;
    overlay->ShowSpeech(guest, Mood::eHappy);
    BtnSpeechBubble& bubble = Bubble(guest);
    // A button under the touched camera moves the guest and places its bubble at once.
    auto* button = engine::GameObject::Create("Button", &touched.transform());
    button->AddComponent<widgets::Widget>();
    button->AddComponent<widgets::BoxCollider>();
    std::optional<engine::Vector3> placedAt;
    GameObjectUtility::SafeSetClickEvent(button, {manager, [&](engine::GameObject*) {
                                                      guest.transform().SetPosition({1, 2, 10});
                                                      bubble.SetPosition();
                                                      // Noted inside the click, because a later frame
                                                      // places the bubble again through the manager's
                                                      // camera and this value would be lost.
                                                      placedAt = bubble.transform().position();
                                                  }});
    Frames(2);
    // Worked out from where the guest is at the time of the call: at height 1 before the tap and
    // at height 2 after it.
    auto placedY = [&](const widgets::Camera& ui) {
        const float viewportY = widgets::Camera::main()->WorldToViewportPoint(guest.transform().position()).y;
        return ui.ViewportToWorldPoint({0.5f, viewportY, 0}).y;
    };
    EXPECT_NEAR(bubble.transform().position().y, placedY(*wide), 1e-2);
    engine::Input::InjectTap({640, 360});
    Frames(2);
    ASSERT_TRUE(placedAt.has_value());
    // The two possible places must lie more than 1 apart. The tolerance below is 0.01, so matching
    // one of them then rules out the other.
    ASSERT_GT(std::abs(placedY(touched) - placedY(*wide)), 1);
    EXPECT_NEAR(placedAt->y, placedY(touched), 1e-2);
    // Once the touch is over, through the manager's camera again.
    Frames(1);
    EXPECT_NEAR(bubble.transform().position().y, placedY(*wide), 1e-2);
}

TEST_F(SpeechBubbles, ABubbleWithASocketFollowsTheSocket) {
    engine::GameObject& guest = Target<ActCustomer>("Guest", {0, 0, 10});
    auto* socket = engine::GameObject::Create("Head", &guest.transform());
    // The offset is relative to the guest, so the socket stands at 2, 1, 10 in the world, to the
    // right of the root and above it.
    socket->transform().SetLocalPosition({2, 1, 0});
    overlay->ShowSpeech(guest, Mood::eHappy);
    BtnSpeechBubble& bubble = Bubble(guest);
    Frames(1);
    // Until a socket is set, the bubble follows the target's own position; this is the place to
    // compare with.
    const engine::Vector3 onRoot = bubble.transform().position();
    bubble.SetSocket(&socket->transform());
    Frames(1);
    EXPECT_GT(bubble.transform().position().x, onRoot.x);
    EXPECT_GT(bubble.transform().position().y, onRoot.y);
}

}  // namespace
}  // namespace screens_test
