// The leaf tasks and the two trees: what steps a cat and when.
#include <gtest/gtest.h>

#include "platform/behavior/BehaviorTree.h"
#include "simulation/ActorStateTask.h"
#include "simulation/aActionNone.h"
#include "simulation/aCheckState.h"
#include "simulation/eAIPlaying.h"
#include "tests/stage/ActorWorld.h"

namespace stage_test {
namespace {

using behavior::TaskStatus;
using State = Actor::State;

class ActorTrees : public ActorWorld {};

// The tasks are built on the stack and stepped by hand, without a tree, so each answer depends on
// the cat and the state given here alone.
TEST_F(ActorTrees, TheLeafTasksAnswerByTheActorsState) {
    ASSERT_TRUE(LoadRestaurant());
    ActServer* master = Master();
    struct Case {
        const char* task;
        Actor* cat;
        State state;
        State tested;
        TaskStatus expected;
    } cases[] = {
        {"aCheckState", master, State::Serve, State::Cook, TaskStatus::Failure},
        {"aCheckState", master, State::Cook, State::Cook, TaskStatus::Success},
        {"aCheckState", nullptr, State::Cook, State::Cook, TaskStatus::Failure},
        {"aActionNone", master, State::None, State::None, TaskStatus::Running},
        {"aActionNone", master, State::Idle, State::None, TaskStatus::Success},
        {"aActionNone", nullptr, State::None, State::None, TaskStatus::Failure},
        {"aActionIdle", nullptr, State::Idle, State::None, TaskStatus::Failure},
        {"aActionInBox", master, State::Idle, State::None, TaskStatus::Success},
    };
    for (const Case& c : cases) {
        // The state is set on the master even in rows whose cat is null. Those rows would match or
        // run with a cat, so their Failure comes from the missing cat.
        master->state = c.state;
        TaskStatus status = TaskStatus::Failure;
        if (std::string(c.task) == "aCheckState") {
            aCheckState task;
            task.cat = c.cat;
            task.state.SetValue(c.tested);
            status = task.OnStep();
        } else if (std::string(c.task) == "aActionNone") {
            aActionNone task;
            task.cat = c.cat;
            status = task.OnStep();
        } else if (std::string(c.task) == "aActionIdle") {
            aActionIdle task;
            task.cat = c.cat;
            status = task.OnStep();
        } else {
            // Every name not matched above ends here, so a row for another task needs its own
            // branch.
            aActionInBox task;
            task.cat = c.cat;
            status = task.OnStep();
        }
        EXPECT_EQ(status, c.expected) << c.task << " in state " << static_cast<int>(c.state);
    }
    eAIPlaying playing;
    Manager().Playing = false;
    // Running keeps the tree waiting at this task until play is switched on, where Success lets it
    // go on.
    EXPECT_EQ(playing.OnStep(), TaskStatus::Running) << "never Failure while play is off";
    Manager().Playing = true;
    EXPECT_EQ(playing.OnStep(), TaskStatus::Success);
}

TEST_F(ActorTrees, PlayOffHoldsEveryCatAndTheCurrentStatesStepRunsEveryFrame) {
    ASSERT_TRUE(LoadRestaurant());
    ActServer* master = Master();
    // Two steps carry the master past its first state, so there is a step label that play being
    // off must preserve.
    world->Step();
    world->Step();
    Manager().Playing = false;
    // An own copy of the label, since the member is compared with it after 120 more frames.
    const std::string held(master->strObject);
    ActCustomer* customer = AddCustomer();
    for (int i = 0; i < 120; ++i) world->Step();
    EXPECT_EQ(master->strObject, held);
    EXPECT_TRUE(Manager().enterCustomer.empty()) << "a customer does not walk in while play is off";
    EXPECT_EQ(customer->SubObject(), 0);

    // A cat whose order-taking finds no customer falls back to Idle, and the idle step follows.
    Manager().Playing = true;
    // The master is put by hand into order-taking although no customer is in the queue.
    master->SetState(State::Order);
    master->SetSubObject(static_cast<int>(ActServer::OrderSub::SetCustomerPoint), "SetCustomerPoint");
    // The two steps are checked apart: the first only drops the cat back to Idle, and the second
    // must already run the idle step, which replaces the label and moves the sub-state on.
    world->Step();
    EXPECT_EQ(master->state, State::Idle);
    world->Step();
    EXPECT_NE(master->strObject, "SetCustomerPoint");
    EXPECT_EQ(master->state, State::Idle);
    EXPECT_NE(master->SubObject(), static_cast<int>(ActServer::IdleSub::Idle)) << "the idle step ran";
}

TEST_F(ActorTrees, ACustomerWhoseLooksNeverLoadWaitsInNone) {
    ASSERT_TRUE(LoadRestaurant());
    ActCustomer* customer = AddCustomer();
    // An entry in this set counts as a texture still being loaded. Nothing ever removes the
    // invented one, so the looks stay incomplete.
    customer->model->_loaddingPartsTexture.insert("never answered");
    for (int i = 0; i < 60; ++i) world->Step();
    EXPECT_EQ(customer->state, State::None);
    const auto* tree = customer->GetComponent<behavior::BehaviorTree>();
    // Both are checked because the next line dereferences the last status.
    ASSERT_TRUE(tree && tree->lastStatus());
    EXPECT_EQ(*tree->lastStatus(), TaskStatus::Running);
    customer->model->_loaddingPartsTexture.clear();
    // With the set emptied, three frames are enough for the tree to see the finished looks and
    // take the customer from None to Idle.
    for (int i = 0; i < 3; ++i) world->Step();
    EXPECT_EQ(customer->state, State::Idle);
}

// Looks answered while they are asked for leave nothing loading: the new customer goes on from
// None, and a new face is not waited for.
TEST_F(ActorTrees, LooksAnsweredAtOnceLeaveNothingLoading) {
    ASSERT_TRUE(LoadRestaurant());
    ActCustomer* customer = AddCustomer();
    EXPECT_TRUE(customer->model->IsLoadComplete());
    // Changing the face may ask for another texture; an answer given during the call must leave
    // the model complete again straight away.
    customer->model->SetFace(CatModel::FaceType::Disappointed, -1);
    EXPECT_TRUE(customer->model->IsLoadComplete());
    for (int i = 0; i < 3; ++i) world->Step();
    EXPECT_EQ(customer->state, State::Idle);
}

TEST_F(ActorTrees, BothTreesBuildWithEveryTask) {
    for (const char* path : {CatFactory::ServerTree, CatFactory::CustomerTree}) {
        // The holder has no actor on it: this covers building the tree and finding its tasks, not
        // running them.
        auto* tree = engine::GameObject::Create("Holder")->AddComponent<behavior::BehaviorTree>();
        EXPECT_TRUE(tree->SetExternalBehavior(path)) << path;
        EXPECT_TRUE(tree->FindTask<eAIPlaying>()) << path;
        EXPECT_TRUE(tree->FindTask<aActionIdle>()) << path;
        // The six state checks are answered by one look at the state: one case run and its end.
        EXPECT_EQ(engine::AssetTraits<behavior::ExternalBehavior>::Load(path)->cases.size(), 7u) << path;
    }
    // Read once after both trees, so an error logged while building either of them fails the test.
    EXPECT_FALSE(log.Contains(engine::Log::Level::Error, "behaviour tree"));
}

}  // namespace
}  // namespace stage_test
