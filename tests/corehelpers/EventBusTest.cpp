#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/events/EventManager.h"
#include "core/events/EventRegister.h"
#include "core/helpers/ExtensionFunction.h"
#include "core/events/PhaseEvent.h"
#include "core/events/SampleEvent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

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

struct Counter : engine::Behaviour {
    int calls = 0;
    void Hit() { ++calls; }
    void Other() { calls += 100; }
};

// A recorder that is a component: the engine owns it, and destroys it before its memory goes.
struct ComponentRecorder : engine::Behaviour, TZEventListener<PhaseEvent> {
    std::vector<int> phases;
    std::function<void()> onPhase;
    void OnEvent(PhaseEvent e) override {
        phases.push_back(e.Phase);
        if (onPhase) onPhase();
    }
};

struct EventBusWorld : ::testing::Test {
    engine::World world;
    template <class T>
    T* Make(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(EventBusWorld, MovePhaseEventRemovesTheLastEqualCallback) {
    Counter& c = *Make<Counter>("counter");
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

TEST_F(EventBusWorld, AMemberCallbackOfADestroyedTargetIsNeverCalledAndLeavesTheList) {
    Counter* gone = Make<Counter>("gone");
    Counter* kept = Make<Counter>("kept");
    int ownedLambda = 0;
    EventManager::Clear();
    EventManager::SetEventMovePhaseIngame(EventManager::Action::Of<&Counter::Hit>(gone), true);
    EventManager::SetEventMovePhaseIngame(EventManager::Action(gone, [&] { ++ownedLambda; }), true);
    EventManager::SetEventMovePhaseIngame(EventManager::Action::Of<&Counter::Hit>(kept), true);
    EventManager::ExcuteEvent_MovePhaseIngame();
    EXPECT_EQ(gone->calls, 1);
    EXPECT_EQ(ownedLambda, 1);

    // Destroyed, its memory still held until the end of the frame: never called again.
    engine::DestroyImmediate(&gone->gameObject());
    EXPECT_EQ(EventManager::m_EventMovePhaseIngame.size(), 1u);
    EventManager::ExcuteEvent_MovePhaseIngame();
    EXPECT_EQ(gone->calls, 1);
    EXPECT_EQ(ownedLambda, 1);
    EXPECT_EQ(kept->calls, 2);

    // A target destroyed by an earlier callback of the same call is skipped in that call.
    EventManager::Clear();
    Counter* victim = Make<Counter>("victim");
    EventManager::SetEventMovePhaseIngame(
        EventManager::Action(kept,
                             [target = engine::Ref<Counter>(victim)] {
                                 if (target) engine::DestroyImmediate(&target->gameObject());
                             }),
        true);
    EventManager::SetEventMovePhaseIngame(EventManager::Action::Of<&Counter::Hit>(victim), true);
    EventManager::ExcuteEvent_MovePhaseIngame();
    EXPECT_EQ(victim->calls, 0);
    world.Step();  // the destroyed objects' memory goes
    EventManager::ExcuteEvent_MovePhaseIngame();
    EXPECT_EQ(EventManager::m_EventMovePhaseIngame.size(), 1u);
    EventManager::Clear();

    // A callback made on a destroyed target is empty from the start.
    Counter* dead = Make<Counter>("dead");
    engine::DestroyImmediate(&dead->gameObject());
    EXPECT_FALSE(EventManager::Action::Of<&Counter::Hit>(dead));
}

TEST_F(EventBusWorld, ADestroyedComponentListenerIsSkippedAndLeavesTheBus) {
    ComponentRecorder* first = Make<ComponentRecorder>("first");
    ComponentRecorder* second = Make<ComponentRecorder>("second");
    ComponentRecorder* third = Make<ComponentRecorder>("third");
    for (ComponentRecorder* r : {first, second, third}) TZEventManager::AddListener<PhaseEvent>(r);
    const auto type = std::type_index(typeid(PhaseEvent));
    // The first listener destroys the second during the call: the second is not reached.
    first->onPhase = [second] { engine::DestroyImmediate(&second->gameObject()); };
    PhaseEvent::Trigger(1);
    EXPECT_EQ(first->phases, std::vector<int>{1});
    EXPECT_TRUE(second->phases.empty());
    EXPECT_EQ(third->phases, std::vector<int>{1});
    EXPECT_FALSE(TZEventManager::SubscriptionExists(type, second));
    EXPECT_EQ(TZEventManager::EntryCount(type), 2u) << "the dead listener's entry is dropped";

    // A destroyed component is not added.
    first->onPhase = nullptr;
    engine::DestroyImmediate(&third->gameObject());
    TZEventManager::AddListener<PhaseEvent>(third);
    PhaseEvent::Trigger(2);
    EXPECT_EQ(third->phases, std::vector<int>{1});
    EXPECT_EQ(TZEventManager::EntryCount(type), 1u);
    world.Step();  // memory goes; the destructor leaves nothing behind
    TZEventManager::RemoveListener<PhaseEvent>(first);
    EXPECT_EQ(TZEventManager::EntryCount(type), 0u);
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
