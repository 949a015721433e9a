#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "core/events/EventRegister.h"
#include "core/helpers/ExtensionFunction.h"
#include "core/events/PhaseEvent.h"
#include "core/events/SampleEvent.h"

namespace {

struct Recorder : TZEventListener<PhaseEvent>, TZEventListener<SampleEvent> {
    std::vector<std::string> seen;
    std::function<void()> onPhase;
    void OnEvent(PhaseEvent e) override {
        seen.push_back("phase " + std::to_string(e.Phase));
        if (onPhase) onPhase();
    }
    void OnEvent(SampleEvent e) override { seen.push_back("sample " + e.EventName); }
};

TEST(EventBusTest, TriggerReachesSubscribersOfThatTypeOnly) {
    PhaseEvent::Trigger(9);  // nobody listens yet: nothing happens
    Recorder a;
    Recorder b;
    EventRegister::EventStartListening<PhaseEvent>(&a);
    EventRegister::EventStartListening<PhaseEvent>(&a);  // kept once
    TZEventManager::AddListener<SampleEvent>(&b);
    PhaseEvent::Trigger(2);
    SampleEvent::Trigger("go");
    EXPECT_EQ(a.seen, (std::vector<std::string>{"phase 2"}));
    EXPECT_EQ(b.seen, (std::vector<std::string>{"sample go"}));
    EXPECT_EQ(PhaseEvent::e.Phase, 2);
    EXPECT_TRUE(TZEventManager::SubscriptionExists(typeid(PhaseEvent), &a));
    EXPECT_FALSE(TZEventManager::SubscriptionExists(typeid(PhaseEvent), &b));
    EventRegister::EventStopListening<PhaseEvent>(&a);
    TZEventManager::RemoveListener<SampleEvent>(&b);
    EXPECT_FALSE(TZEventManager::SubscriptionExists(typeid(PhaseEvent), &a));
}

TEST(EventBusTest, ListenersMayChangeTheListDuringTheCall) {
    Recorder first;
    Recorder second;
    auto late = std::make_unique<Recorder>();
    // The first listener removes the second and adds a late one.
    first.onPhase = [&] {
        TZEventManager::RemoveListener<PhaseEvent>(&second);
        TZEventManager::AddListener<PhaseEvent>(late.get());
    };
    TZEventManager::AddListener<PhaseEvent>(&first);
    TZEventManager::AddListener<PhaseEvent>(&second);
    PhaseEvent::Trigger(1);
    EXPECT_EQ(first.seen.size(), 1u);
    EXPECT_EQ(second.seen.size(), 0u);
    EXPECT_EQ(late->seen.size(), 1u);  // the length is read again before each call

    // A destroyed listener leaves the bus; one that removes itself ends its own turn.
    late.reset();
    first.onPhase = [&] { TZEventManager::RemoveListener<PhaseEvent>(&first); };
    PhaseEvent::Trigger(2);
    PhaseEvent::Trigger(3);
    EXPECT_EQ(first.seen, (std::vector<std::string>{"phase 1", "phase 2"}));
}

struct Counter {
    int calls = 0;
    void Hit() { ++calls; }
    void Other() { calls += 100; }
};

TEST(EventBusTest, MovePhaseEventRemovesTheLastEqualCallback) {
    Counter c;
    std::vector<int> order;
    const EventManager::Action lambda = [&] { order.push_back(2); };
    EventManager::Clear();
    EventManager::ExcuteEvent_MovePhaseIngame();  // empty: nothing
    EventManager::SetEventMovePhaseIngame(EventManager::Action::Of<&Counter::Hit>(&c), true);
    EventManager::SetEventMovePhaseIngame(lambda, true);
    EventManager::SetEventMovePhaseIngame(EventManager::Action::Of<&Counter::Hit>(&c), true);
    EventManager::ExcuteEvent_MovePhaseIngame();
    EXPECT_EQ(c.calls, 2);
    EXPECT_EQ(order, std::vector<int>{2});

    // A new callback of the same operation on the same target is equal to the added one.
    EventManager::SetEventMovePhaseIngame(EventManager::Action::Of<&Counter::Hit>(&c), false);
    EventManager::SetEventMovePhaseIngame(EventManager::Action::Of<&Counter::Other>(&c), false);
    EventManager::SetEventMovePhaseIngame([] {}, false);  // another lambda: not found
    EXPECT_EQ(EventManager::m_EventMovePhaseIngame.size(), 2u);
    EventManager::SetEventMovePhaseIngame(lambda, false);
    EXPECT_EQ(EventManager::m_EventMovePhaseIngame.size(), 1u);
    EventManager::Clear();
    EXPECT_FALSE(EventManager::m_EventMovePhaseIngame);
}

TEST(EventBusTest, SafeInvokeTestsOnlyTheCallback) {
    Callback<int(int, int)> add = [](int a, int b) { return a + b; };
    EXPECT_EQ(ExtensionFunction::SafeInvoke(add, 2, 3), 5);
    EXPECT_EQ(ExtensionFunction::SafeInvoke(Callback<int(int, int)>(), 2, 3), 0);
    EXPECT_EQ(ExtensionFunction::SafeInvoke(std::function<std::string()>()), "");
    ExtensionFunction::SafeInvoke(Callback<void(bool)>(), true);
    const std::function<void()> fails = [] { throw std::runtime_error("boom"); };
    EXPECT_THROW(ExtensionFunction::SafeInvoke(fails), std::runtime_error);
}

}  // namespace
