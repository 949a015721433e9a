/*
 * Runs small behaviour trees, written as JSON assets into a temporary data folder, and compares
 * the calls their tasks log with the calls expected. The test tasks share process-wide state: a
 * call log, a table of answers by label, and the keys that the case tests look up. A test writes a
 * tree, makes a cat, points its tree component at the asset and sets the answers. It then
 * evaluates the tree through a world frame or directly through Tick, and reads back the log and
 * status. The fixture empties the shared state before each test, since it outlives the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/TaskRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "support/TempFolder.h"

using behavior::TaskStatus;
using engine::Json;

namespace {

// Tasks are made by the tree from JSON, so a test cannot hand them a log of its own; this
// function-local static is where they and the test meet. Tests that call Tick clear it themselves,
// while Frame does so for them.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}
// What each labelled task answers on its next step.
std::map<std::string, TaskStatus>& Answers() {
    // The answer is looked up at each step, so a test can change what a running task will say
    // between two evaluations without touching the tree.
    static std::map<std::string, TaskStatus> answers;
    return answers;
}

// Logs its calls and answers what the test set for its label.
struct Probe : behavior::ActionTask {
    std::string label;
    static constexpr auto Fields() { return engine::FieldList(engine::F("label", &Probe::label)); }
    // Being stopped is not logged. It shows later instead: a task that was stopped or has finished
    // logs another ".Begin" when it is next reached, while one still running logs just ".Step".
    void OnBegin() override { Calls().push_back(label + ".Begin"); }
    TaskStatus OnStep() override {
        Calls().push_back(label + ".Step");
        // The map's operator[] adds a missing label with the zero value of TaskStatus, so a label
        // without an answer does not fail by itself.
        return Answers()[label];
    }
};
// Logs the bare label without a begin line, so a gate takes one entry in the expected calls where
// a freshly begun probe takes two.
struct Gate : behavior::ConditionalTask {
    std::string label;
    static constexpr auto Fields() { return engine::FieldList(engine::F("label", &Gate::label)); }
    TaskStatus OnStep() override {
        Calls().push_back(label);
        return Answers()[label];
    }
};
// Writes its value into `flag`, and a test of `flag`.
struct SetFlag : behavior::ActionTask {
    // In an asset this is either a literal, private to the task, or {"shared": name}, which binds
    // it to the tree's variable. Through the second form a write here is seen by the tasks that
    // follow in the same evaluation.
    behavior::SharedVariable<int> flag;
    int value = 0;
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("flag", &SetFlag::flag), engine::F("value", &SetFlag::value));
    }
    TaskStatus OnStep() override {
        flag.SetValue(value);
        return TaskStatus::Success;
    }
};
struct FlagIs : behavior::ConditionalTask {
    behavior::SharedVariable<int> flag;
    int expected = 0;
    behavior::SharedObject target;
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("flag", &FlagIs::flag), engine::F("expected", &FlagIs::expected),
                                 engine::F("target", &FlagIs::target));
    }
    TaskStatus OnStep() override {
        // The log line holds both the resolved object and the value read, as in "Model sees 7", so
        // one entry checks the target path and the variable together. With no target given, the
        // object is the one that carries the tree.
        Calls().push_back(ObjectOf(target).name() + " sees " + std::to_string(flag.Value()));
        return flag.Value() == expected ? TaskStatus::Success : TaskStatus::Failure;
    }
};

// The key the key tests' subject 0 has now, and their subject 1 (none: no subject), how often
// they looked one up, and the key of subject 0 each labelled Mover sets when stepped.
struct Keys {
    // An empty optional means that there is no subject, which is different from a key that matches
    // no case. The test expects both to fail every test, but the lookup is counted either way.
    std::optional<int64_t> now;
    std::optional<int64_t> other;
    int lookups = 0;
    std::map<std::string, int64_t> moves;
};
Keys& TheKey() {
    static Keys keys;
    return keys;
}
// Success when the key of its subject is `is`: KeyIs is stepped like any test, CaseIs (a case
// test) is answered with the tests of its run by one lookup.
template <class Self>
struct KeyTest : behavior::ConditionalTask {
    behavior::SharedVariable<int> is;
    int subject = 0;
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("is", &Self::is), engine::F("subject", &Self::subject));
    }
    // Case is read from the variable at each call, so a test bound to a tree variable follows its
    // present value rather than the one it had when the tree was made.
    int64_t Case() const { return is.Value(); }
    std::optional<int64_t> Key() const {
        // Counted here because stepping a test and answering a run of case tests both go through
        // Key; the two trees' counts can therefore be compared.
        ++TheKey().lookups;
        return subject == 0 ? TheKey().now : TheKey().other;
    }
    // An empty optional never equals a number, so a missing subject gives Failure whatever the
    // case is.
    TaskStatus OnStep() override { return Key() == Case() ? TaskStatus::Success : TaskStatus::Failure; }
};
struct KeyIs : KeyTest<KeyIs> {};
struct CaseIs : KeyTest<CaseIs> {
    // Both test types have Case and Key; this method is the whole difference between them. Tests
    // with different subjects need separate lookups, so a change of subject has to end a run.
    bool SameSubject(const CaseIs& other) const { return subject == other.subject; }
};
// A probe that moves the key when its label has a move.
struct Mover : Probe {
    TaskStatus OnStep() override {
        // The probe logs and takes its answer first, then the key moves. The test that guarded
        // this action has already been answered, so the move can affect just the tests reached
        // later in the same evaluation. Subject 1 is never moved.
        const TaskStatus status = Probe::OnStep();
        if (auto move = TheKey().moves.find(label); move != TheKey().moves.end()) TheKey().now = move->second;
        return status;
    }
};

// Switches its tree off and on again within its step (which stops every task), then runs.
struct Toggle : behavior::ActionTask {
    void OnBegin() override { Calls().push_back("T.Begin"); }
    TaskStatus OnStep() override {
        Calls().push_back("T.Step");
        // Both switches happen inside the step, so the stop reaches this task while it is still
        // executing. The Running it then returns has to count as a fresh start of being kept, or
        // the next frame would log a second "T.Begin".
        owner().SetEnabled(false);
        owner().SetEnabled(true);
        return TaskStatus::Running;
    }
};

// Destroys the tree's object at once.
struct DestroySelf : behavior::ActionTask {
    TaskStatus OnStep() override {
        // The step touches no member after this line and answers with a constant, because the
        // object that carries its tree has just been destroyed.
        engine::DestroyImmediate(&gameObject());
        return TaskStatus::Success;
    }
};

struct BehaviorTreeTest : ::testing::Test {
    engine::World world;
    TempFolder data;
    engine::GameObject* cat = nullptr;
    behavior::BehaviorTree* tree = nullptr;

    void SetUp() override {
        // The registered names are the "type" texts that nodes in the assets use, so a new test
        // task must be registered here before a tree can name it.
        behavior::TaskRegistry::Register<Probe>("Probe");
        behavior::TaskRegistry::Register<Gate>("Gate");
        behavior::TaskRegistry::Register<SetFlag>("SetFlag");
        behavior::TaskRegistry::Register<FlagIs>("FlagIs");
        behavior::TaskRegistry::Register<DestroySelf>("DestroySelf");
        behavior::TaskRegistry::Register<Toggle>("Toggle");
        behavior::TaskRegistry::Register<KeyIs>("KeyIs");
        behavior::TaskRegistry::Register<CaseIs>("CaseIs");
        behavior::TaskRegistry::Register<Mover>("Mover");
        // Makes the temporary folder the data root and also drops the trees kept from earlier
        // reads; the last test relies on both effects.
        engine::Resources::Reset({data.path()});
        // These statics survive from one test to the next in the same process; without clearing,
        // an answer or key set by one test would leak into another.
        Calls().clear();
        Answers().clear();
        TheKey() = {};
    }

    // A cat with a "Model" child and a tree component that has no tree yet.
    void MakeCat(Json treeFields = Json::object()) {
        // The given fields are merged into the component's JSON. With "externalBehavior" set the
        // component builds its tree by itself at Start; without it a test calls
        // SetExternalBehavior.
        Json component = {{"type", "BehaviorTree"}};
        component.update(treeFields);
        const Json scene = {{"objects", Json::array({Json{{"name", "Cat"},
                                                          {"components", Json::array({component})},
                                                          {"children", Json::array({Json{{"name", "Model"}}})}}})}};
        world.LoadSceneFromJson("cats", scene, engine::LoadSceneMode::Single);
        cat = engine::GameObject::Find("Cat");
        ASSERT_NE(cat, nullptr);
        tree = cat->GetComponent<behavior::BehaviorTree>();
    }
    void WriteTree(const std::string& name, const Json& asset) {
        // The asset name leaves out the folder and the extension: WriteTree("Gated", ...) writes
        // resources/Behavior/Gated.json, which is asked for as "Behavior/Gated".
        data.Write("resources/Behavior/" + name + ".json", asset.dump());
    }
    // The calls of one frame.
    std::vector<std::string> Frame() {
        // Clearing first limits the result to this frame. The log is returned as a copy, so later
        // clearing does not change a result already taken.
        Calls().clear();
        world.Step();
        return Calls();
    }
};

Json Node(const char* type, Json fields = Json::object()) {
    // The type is written last, so it wins over a "type" among the given fields. The fields are
    // taken by value, which leaves the caller's JSON as it was.
    fields["type"] = type;
    return fields;
}
Json Composite(const char* type, Json children) { return Json{{"type", type}, {"children", std::move(children)}}; }

}  // namespace

using Calls_ = std::vector<std::string>;

// Selector[Sequence[gate, A], B]: evaluated from the root every frame.
TEST_F(BehaviorTreeTest, EachFrameEvaluatesFromTheRootAndStopsRunningTasksNotReached) {
    WriteTree("Gated", {{"root", Composite("Selector", Json::array({Composite("Sequence",
                                                                              Json::array({Node("Gate", {{"label", "gate"}}),
                                                                                           Node("Probe", {{"label", "A"}})})),
                                                                    Node("Probe", {{"label", "B"}})}))}});
    MakeCat();
    ASSERT_TRUE(tree->SetExternalBehavior("Behavior/Gated"));
    world.Step();  // the component starts this frame: no evaluation before its first frame step
    Calls().clear();
    struct Step {
        TaskStatus gate, a, b;
        Calls_ calls;
        TaskStatus tree;
    };
    const auto S = TaskStatus::Success, F = TaskStatus::Failure, R = TaskStatus::Running;
    // The rows are consecutive frames of one tree, so each depends on what the rows before left
    // running, and none can be moved alone. In the last two rows A fails each frame, is therefore
    // finished, and begins again each time; B answered Running and goes on with a plain step.
    const Step steps[] = {
        {S, R, S, {"gate", "A.Begin", "A.Step"}, R},
        {S, R, S, {"gate", "A.Step"}, R},                       // still running: no new begin
        {F, R, S, {"gate", "B.Begin", "B.Step"}, S},            // A is not reached: stopped
        {S, R, S, {"gate", "A.Begin", "A.Step"}, R},            // reached again: begins again
        {S, S, S, {"gate", "A.Step"}, S},                       // completes
        {S, F, R, {"gate", "A.Begin", "A.Step", "B.Begin", "B.Step"}, R},  // the tree restarts
        {S, F, R, {"gate", "A.Begin", "A.Step", "B.Step"}, R},
    };
    int frame = 0;
    for (const Step& s : steps) {
        Answers() = {{"gate", s.gate}, {"A", s.a}, {"B", s.b}};
        // Frame evaluates the tree, so it has to come before lastStatus is read for the same row.
        EXPECT_EQ(Frame(), s.calls) << "frame " << frame;
        EXPECT_EQ(tree->lastStatus(), s.tree) << "frame " << frame;
        ++frame;
    }
}

// Nested composites, childless ones among them, answer what their last stepped child answered:
// Selector[Sequence[g1, Selector[g2, Sequence[]], A], Selector[Sequence[g3, B], Selector[]], C].
TEST_F(BehaviorTreeTest, NestedCompositesGoOnAndAnswerAsTheirChildrenDo) {
    const auto gate = [](const char* label) { return Node("Gate", {{"label", label}}); };
    const auto probe = [](const char* label) { return Node("Probe", {{"label", label}}); };
    const Json none = Json::array();
    // The inner Selector succeeds either way: through g2, or, when g2 fails, through the childless
    // Sequence, which answers Success. A is thus reached whenever g1 holds, as the first two rows
    // show with g2 succeeding and then failing.
    const Json first = Composite("Sequence", Json::array({gate("g1"),
                                                          Composite("Selector", Json::array({gate("g2"), Composite("Sequence", none)})),
                                                          probe("A")}));
    // The childless Selector answers Failure, so this branch fails as soon as g3 or B does and the
    // root goes on to C.
    const Json second = Composite("Selector", Json::array({Composite("Sequence", Json::array({gate("g3"), probe("B")})),
                                                           Composite("Selector", none)}));
    WriteTree("Nested", {{"root", Composite("Selector", Json::array({first, second, probe("C")}))}});
    // The childless composites are also tried as roots, where no parent's handling can hide their
    // own answer.
    WriteTree("EmptySequence", {{"root", Composite("Sequence", none)}});
    WriteTree("EmptySelector", {{"root", Composite("Selector", none)}});
    MakeCat();
    const auto S = TaskStatus::Success, F = TaskStatus::Failure, R = TaskStatus::Running;
    struct Case {
        const char* tree;
        std::map<std::string, TaskStatus> answers;
        Calls_ calls;
        TaskStatus status;
    };
    // In the fifth row g1 holds, g2 fails and the empty Sequence succeeds, so A is stepped and
    // fails. Then g3 holds, B fails, the empty Selector fails, and C answers Running for the whole
    // tree.
    const Case cases[] = {
        {"Nested", {{"g1", S}, {"g2", S}, {"A", R}}, {"g1", "g2", "A.Begin", "A.Step"}, R},
        {"Nested", {{"g1", S}, {"g2", F}, {"A", S}}, {"g1", "g2", "A.Begin", "A.Step"}, S},
        {"Nested", {{"g1", F}, {"g3", F}, {"C", F}}, {"g1", "g3", "C.Begin", "C.Step"}, F},
        {"Nested", {{"g1", S}, {"g2", S}, {"A", F}, {"g3", S}, {"B", S}},
         {"g1", "g2", "A.Begin", "A.Step", "g3", "B.Begin", "B.Step"}, S},
        {"Nested", {{"g1", S}, {"g2", F}, {"A", F}, {"g3", S}, {"B", F}, {"C", R}},
         {"g1", "g2", "A.Begin", "A.Step", "g3", "B.Begin", "B.Step", "C.Begin", "C.Step"}, R},
        {"EmptySequence", {}, {}, S},
        {"EmptySelector", {}, {}, F},
    };
    for (const Case& c : cases) {
        // Each case sets its tree anew, so no running task carries over: the first row leaves A
        // running, yet the second expects "A.Begin".
        ASSERT_TRUE(tree->SetExternalBehavior(std::string("Behavior/") + c.tree));
        Answers() = c.answers;
        Calls().clear();
        // Tick evaluates at once, without a world frame, and does not clear the log; hence the
        // clearing on the line before.
        EXPECT_EQ(tree->Tick(), c.status) << c.tree << " " << c.calls.size();
        EXPECT_EQ(Calls(), c.calls) << c.tree << " " << c.calls.size();
    }
}

// A task running through many evaluations (more than a 16-bit count holds) is neither begun
// again nor stopped.
TEST_F(BehaviorTreeTest, ATaskRunningForManyEvaluationsBeginsOnce) {
    WriteTree("Long", {{"root", Composite("Selector", Json::array({Composite("Sequence",
                                                                             Json::array({Node("Gate", {{"label", "gate"}}),
                                                                                          Node("Probe", {{"label", "A"}})})),
                                                                   Node("Probe", {{"label", "B"}})}))}});
    MakeCat();
    ASSERT_TRUE(tree->SetExternalBehavior("Behavior/Long"));
    Answers() = {{"gate", TaskStatus::Success}, {"A", TaskStatus::Running}, {"B", TaskStatus::Running}};
    // A 16-bit count wraps after 65536 evaluations, so 70000 goes past the point where a wrapped
    // mark could be mistaken for an old one.
    for (int i = 0; i < 70000; ++i) tree->Tick();
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "A.Begin"), 1);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "A.Step"), 70000);
    Calls().clear();
    // Stopping must still work after the long run. The gate fails once, so B runs and A is not
    // reached; when the gate holds again, A has to begin anew. The log is cleared once for both
    // ticks, so the expected list covers the two together.
    Answers()["gate"] = TaskStatus::Failure;
    tree->Tick();
    Answers()["gate"] = TaskStatus::Success;
    tree->Tick();
    EXPECT_EQ(Calls(), (Calls_{"gate", "B.Begin", "B.Step", "gate", "A.Begin", "A.Step"}));
}

TEST_F(BehaviorTreeTest, SwitchingTheTreeOffStopsItsRunningTask) {
    WriteTree("One", {{"root", Node("Probe", {{"label", "A"}})}});
    MakeCat({{"externalBehavior", "Behavior/One"}});
    Answers()["A"] = TaskStatus::Running;
    EXPECT_EQ(Frame(), (Calls_{"A.Begin", "A.Step"}));  // built from the field at Start
    EXPECT_EQ(Frame(), (Calls_{"A.Step"}));
    // A switched-off tree is not evaluated, and its task is stopped rather than paused, which is
    // why the frame after switching it on again begins A anew.
    tree->SetEnabled(false);
    EXPECT_EQ(Frame(), Calls_{});
    tree->SetEnabled(true);
    EXPECT_EQ(Frame(), (Calls_{"A.Begin", "A.Step"}));
    // The object goes inactive and active again with no frame between, so the stop has to happen
    // at the switch itself; a check made once a frame would miss it.
    cat->SetActive(false);
    cat->SetActive(true);
    EXPECT_EQ(Frame(), (Calls_{"A.Begin", "A.Step"}));
}

// A step that stops every task and then answers Running keeps only that task running.
TEST_F(BehaviorTreeTest, ATaskThatSwitchesItsTreeOffAndOnKeepsOnlyItselfRunning) {
    WriteTree("Toggled", {{"root", Composite("Selector", Json::array({Composite("Sequence",
                                                                                Json::array({Node("Gate", {{"label", "gate"}}),
                                                                                             Node("Probe", {{"label", "A"}})})),
                                                                      Node("Toggle")}))}});
    MakeCat({{"externalBehavior", "Behavior/Toggled"}});
    Answers()["A"] = TaskStatus::Running;
    // Each row gives the gate's answer and the calls of that frame. In the second row the Toggle
    // stops all tasks, itself included, and answers Running; the third row expects a plain
    // "T.Step", so it was kept as running. The fourth row reaches A, which begins again, and
    // leaves the Toggle unreached and stopped, so the last row has to begin it once more.
    const std::pair<TaskStatus, Calls_> frames[] = {
        {TaskStatus::Success, {"gate", "A.Begin", "A.Step"}},
        {TaskStatus::Failure, {"gate", "T.Begin", "T.Step"}},
        {TaskStatus::Failure, {"gate", "T.Step"}},
        {TaskStatus::Success, {"gate", "A.Begin", "A.Step"}},
        {TaskStatus::Success, {"gate", "A.Step"}},
        {TaskStatus::Failure, {"gate", "T.Begin", "T.Step"}},
    };
    int frame = 0;
    for (const auto& [gate, calls] : frames) {
        Answers()["gate"] = gate;
        EXPECT_EQ(Frame(), calls) << "frame " << frame++;
    }
}

TEST_F(BehaviorTreeTest, TasksShareTheTreesVariablesAndNameObjectsBelowIt) {
    // The first three tasks are bound to the tree's variable "flag", which goes from 0 to 7
    // between the two tests. The last task holds the literal 3, so it sees 3 although the variable
    // is 7 by then.
    WriteTree("Shared",
              {{"variables", {{"flag", 0}}},
               {"root", Composite("Sequence",
                                  Json::array({Node("FlagIs", {{"flag", {{"shared", "flag"}}}, {"expected", 0}}),
                                               Node("SetFlag", {{"flag", {{"shared", "flag"}}}, {"value", 7}}),
                                               Node("FlagIs", {{"flag", {{"shared", "flag"}}}, {"expected", 7},
                                                               {"target", "Model"}}),
                                               Node("FlagIs", {{"flag", 3}, {"expected", 3}, {"target", ""}})}))}});
    MakeCat();
    ASSERT_TRUE(tree->SetExternalBehavior("Behavior/Shared"));
    EXPECT_EQ(tree->Tick(), TaskStatus::Success);
    EXPECT_EQ(Calls(), (Calls_{"Cat sees 0", "Model sees 7", "Cat sees 3"}));
    EXPECT_EQ(tree->FindTask<SetFlag>()->flag.sharedName(), "flag");
    // The variable keeps its value: the first test now fails.
    Calls().clear();
    EXPECT_EQ(tree->Tick(), TaskStatus::Failure);
    EXPECT_EQ(Calls(), Calls_{"Cat sees 7"});
}

// Each object's tree from the kept asset has tasks, variables and object paths of its own.
TEST_F(BehaviorTreeTest, TreesMadeFromOneKeptAssetAreIndependent) {
    // The first test gives no "expected", so it keeps the default 0 and passes only while its
    // tree's flag is still unchanged. That makes a second evaluation of the same tree fail at its
    // first task.
    WriteTree("Pair", {{"variables", {{"flag", 0}}},
                       {"root", Composite("Sequence",
                                          Json::array({Node("FlagIs", {{"flag", {{"shared", "flag"}}}, {"target", "Model"}}),
                                                       Node("SetFlag", {{"flag", {{"shared", "flag"}}}, {"value", 7}}),
                                                       Node("FlagIs", {{"flag", {{"shared", "flag"}}}, {"expected", 7}})}))}});
    const auto catJson = [](const char* name) {
        return Json{{"name", name},
                    {"components", Json::array({Json{{"type", "BehaviorTree"}}})},
                    {"children", Json::array({Json{{"name", "Model"}}})}};
    };
    world.LoadSceneFromJson("cats", {{"objects", Json::array({catJson("Cat"), catJson("Kit")})}},
                            engine::LoadSceneMode::Single);
    auto* first = engine::GameObject::Find("Cat")->GetComponent<behavior::BehaviorTree>();
    auto* second = engine::GameObject::Find("Kit")->GetComponent<behavior::BehaviorTree>();
    ASSERT_TRUE(first->SetExternalBehavior("Behavior/Pair"));  // read from the file
    // With the file gone, the second tree can only come from the asset kept by the first read,
    // which is the case under test.
    std::filesystem::remove(data.path() / "resources/Behavior/Pair.json");
    ASSERT_TRUE(second->SetExternalBehavior("Behavior/Pair"));  // made from the kept asset
    EXPECT_EQ(first->Tick(), TaskStatus::Success);
    EXPECT_EQ(Calls(), (Calls_{"Model sees 0", "Cat sees 7"}));
    Calls().clear();
    EXPECT_EQ(second->Tick(), TaskStatus::Success) << "the first tree's flag is not the second's";
    EXPECT_EQ(Calls(), (Calls_{"Model sees 0", "Kit sees 7"}));
    // Separate task objects, not merely separate variables: shared tasks would also share their
    // running state and resolved objects.
    EXPECT_NE(first->FindTask<SetFlag>(), second->FindTask<SetFlag>());
    Calls().clear();
    // The first tree still has its flag at 7 from its own earlier evaluation, so the default 0 no
    // longer matches and the Sequence ends after one call.
    EXPECT_EQ(first->Tick(), TaskStatus::Failure);
    EXPECT_EQ(Calls(), Calls_{"Model sees 7"});
}

// A tree variable naming an object by path is that object below each tree's own object.
TEST_F(BehaviorTreeTest, ATreeVariableNamingAnObjectIsFoundBelowEachTreesObject) {
    WriteTree("Looking", {{"variables", {{"flag", 5}, {"where", "Model"}}},
                          {"root", Node("FlagIs", {{"flag", {{"shared", "flag"}}}, {"target", {{"shared", "where"}}}})}});
    const auto catJson = [](const char* name, const char* child) {
        return Json{{"name", name},
                    {"components", Json::array({Json{{"type", "BehaviorTree"}}})},
                    {"children", Json::array({Json{{"name", child}}})}};
    };
    // Cat and Kit each have a child named "Model", so the same path must lead to two objects.
    // Pup's child has another name, which makes the path fail for that object alone.
    world.LoadSceneFromJson("cats", {{"objects", Json::array({catJson("Cat", "Model"), catJson("Kit", "Model"),
                                                              catJson("Pup", "Other")})}},
                            engine::LoadSceneMode::Single);
    auto* first = engine::GameObject::Find("Cat")->GetComponent<behavior::BehaviorTree>();
    auto* second = engine::GameObject::Find("Kit")->GetComponent<behavior::BehaviorTree>();
    ASSERT_TRUE(first->SetExternalBehavior("Behavior/Looking"));
    ASSERT_TRUE(second->SetExternalBehavior("Behavior/Looking"));
    first->Tick();
    second->Tick();
    EXPECT_EQ(Calls(), (Calls_{"Model sees 5", "Model sees 5"}));
    // Both children are called "Model", so the log reads the same even if both trees had found one
    // object; the addresses tell them apart.
    EXPECT_NE(&first->FindTask<FlagIs>()->ObjectOf(first->FindTask<FlagIs>()->target),
              &second->FindTask<FlagIs>()->ObjectOf(second->FindTask<FlagIs>()->target));
    EXPECT_EQ(first->FindTask<FlagIs>()->target.sharedName(), "where");
    engine::LogCapture log;
    // The asset itself is sound and already kept, so the failure belongs to this object. The
    // message therefore names the tree, the path and the object searched.
    EXPECT_FALSE(engine::GameObject::Find("Pup")->GetComponent<behavior::BehaviorTree>()->SetExternalBehavior(
        "Behavior/Looking"));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "Behavior/Looking: no scene object \"Model\" below Pup"));
}

TEST_F(BehaviorTreeTest, ABadTreeIsAnErrorNamingItAndTheObjectStands) {
    const Json probe = Node("Probe", {{"label", "A"}});
    Json deep = probe;
    // Each turn wraps the node in one more Sequence; 70 of them around the probe go past the limit
    // of 64 levels.
    for (int i = 0; i < 70; ++i) deep = Composite("Sequence", Json::array({deep}));
    struct Case {
        const char* name;
        std::string text;  // "" writes no file
        const char* error;
    };
    // Each row checks one text in the error log, so "NotJson" appears twice to check two messages
    // of the same failure. In "TwoTypes" one variable is bound to a number field and to a text
    // field, and the second binding is refused.
    const Case cases[] = {
        {"Missing", "", "\"Behavior/Missing\" not found"},
        {"NotJson", "{root", "Behavior/NotJson: not valid JSON"},
        {"NotJson", "{root", "behaviour tree \"Behavior/NotJson\" not read"},
        {"NoRoot", R"({"tree": {}})", "Behavior/NoRoot: a behaviour tree needs a \"root\" node"},
        {"UnknownTask", Json{{"root", Composite("Sequence", Json::array({probe, Node("aNoSuchTask")}))}}.dump(),
         "Behavior/UnknownTask: unknown task \"aNoSuchTask\""},
        {"NoType", Json{{"root", Composite("Selector", Json::array({Json{{"label", "x"}}}))}}.dump(),
         "Behavior/NoType: a node without a \"type\""},
        {"NoChildren", Json{{"root", Node("Sequence")}}.dump(), "Behavior/NoChildren: Sequence without a \"children\""},
        {"Undeclared", Json{{"root", Node("FlagIs", {{"flag", {{"shared", "missing"}}}})}}.dump(),
         "Behavior/Undeclared: the variable \"missing\" is not declared"},
        {"TwoTypes",
         Json{{"variables", {{"v", 1}}},
              {"root", Composite("Sequence", Json::array({Node("FlagIs", {{"flag", {{"shared", "v"}}}}),
                                                          Node("Probe", {{"label", {{"shared", "v"}}}})}))}}
             .dump(),
         "Behavior/TwoTypes: expected a text"},
        {"BadPath", Json{{"root", Node("FlagIs", {{"target", "Nowhere"}})}}.dump(),
         "Behavior/BadPath: no scene object \"Nowhere\" below Cat"},
        {"Deep", Json{{"root", deep}}.dump(), "Behavior/Deep: nodes nested deeper than 64 levels"},
    };
    MakeCat();
    for (const Case& c : cases) {
        if (!c.text.empty()) data.Write(std::string("resources/Behavior/") + c.name + ".json", c.text);
        // The second tree asking is made from the kept asset: told the same.
        for (int ask = 0; ask < 2; ++ask) {
            // A new capture for each ask, so the second ask has to report the error itself and
            // cannot pass on the message of the first.
            engine::LogCapture log;
            // Some of the bad trees contain a valid probe A. Were part of such a tree kept, A
            // would log its calls in the frame below, which expects none.
            Answers()["A"] = TaskStatus::Running;
            EXPECT_FALSE(tree->SetExternalBehavior(std::string("Behavior/") + c.name)) << c.name;
            EXPECT_TRUE(log.Contains(engine::Log::Level::Error, c.error)) << c.name << " ask " << ask;
            EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "(Cat stands)")) << c.name;
            // A refused tree leaves the component with no tree at all, and the object goes on
            // standing in its scene.
            EXPECT_FALSE(tree->hasTree());
            EXPECT_EQ(Frame(), Calls_{}) << c.name;
        }
    }
    // An unknown variable key is only a warning.
    WriteTree("Typo", {{"root", Node("Probe", {{"label", "A"}, {"lable", "B"}})}});
    engine::LogCapture log;
    EXPECT_TRUE(tree->SetExternalBehavior("Behavior/Typo"));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "task \"Probe\" has no variable \"lable\""));
}

// Case tests answer as the same tests stepped one by one, entered at any test of a run, with
// one lookup a run entered. Tests whose case names a tree variable (set to 2 first) are
// stepped on their own and end the run before them; a test of another subject (u) ends a run:
// Sequence[set k, Selector[Sequence[t0, A], Sequence[t1, B], t3, Sequence[t(k), C], t(k),
//                          Sequence[t1, D], Sequence[t4, G], Sequence[u4, H]], E]
// Each key and case n is written as n * scale + shift: cases close together are looked up in a
// table, cases far apart (and negative ones) are searched.
TEST_F(BehaviorTreeTest, CaseTestsAnswerAsTestsSteppedOneByOneWithOneLookupARun) {
    struct Spread {
        int scale, shift;
    };
    // The second spread turns the cases 0 to 4 into -1998, -998, 2, 1002 and 2002: far apart and
    // partly negative, so the same frames also cover the searched form.
    for (const Spread spread : {Spread{1, 0}, Spread{1000, -1998}}) {
        const auto v = [spread](int64_t n) { return n * spread.scale + spread.shift; };
        // Both trees come from this one function and differ just in the test type, so a difference
        // in behaviour can only come from how the tests are answered.
        const auto asset = [&v](const char* test) {
            const auto t = [test](Json is) { return Node(test, {{"is", std::move(is)}}); };
            const auto act = [](const char* label) { return Node("Mover", {{"label", label}}); };
            const auto then = [](Json test, Json action) { return Composite("Sequence", Json::array({test, action})); };
            // The runs are t0, t1, t3, then each t(k) by itself, then t1 and t4, then u4 alone. A
            // walk that finds no match therefore makes 1 + 1 + 1 + 1 + 1 = 5 lookups.
            const Json states =
                Composite("Selector", Json::array({then(t(v(0)), act("A")), then(t(v(1)), act("B")), t(v(3)),
                                                   then(t({{"shared", "k"}}), act("C")), t({{"shared", "k"}}),
                                                   then(t(v(1)), act("D")), then(t(v(4)), act("G")),
                                                   then(Node(test, {{"is", v(4)}, {"subject", 1}}), act("H"))}));
            // The variable starts at 0 and is set to v(2) before the tests, so a case read when
            // the tree was made would miss the key of 2.
            return Json{{"variables", {{"k", 0}}},
                        {"root", Composite("Sequence", Json::array({Node("SetFlag", {{"flag", {{"shared", "k"}}},
                                                                                     {"value", v(2)}}),
                                                                    states, act("E")}))}};
        };
        // Trees are kept by name after the first read, so each spread writes names of its own,
        // such as "Cased1" and "Cased1000"; reusing a name would bring back the tree of the first
        // spread.
        const std::string suffix = std::to_string(spread.scale);
        WriteTree("Stepped" + suffix, asset("KeyIs"));
        WriteTree("Cased" + suffix, asset("CaseIs"));
        MakeCat();
        auto* stepped = engine::GameObject::Create("Kit")->AddComponent<behavior::BehaviorTree>();
        ASSERT_TRUE(stepped->SetExternalBehavior("Behavior/Stepped" + suffix));
        ASSERT_TRUE(tree->SetExternalBehavior("Behavior/Cased" + suffix));
        const auto S = TaskStatus::Success, F = TaskStatus::Failure, R = TaskStatus::Running;
        struct Frame {
            std::optional<int64_t> key;
            std::map<std::string, TaskStatus> answers;
            std::map<std::string, int64_t> moves;
            int lookups;  // by the case tests
            std::optional<int64_t> other = std::nullopt;  // subject 1's key
        };
        // In the fourth row key 1 matches t1 with the first lookup; B fails after moving the key
        // to 3, so the run is entered again at t3 with a second lookup, which holds. In the fifth
        // row the move keeps the key at 1: t3 and both t(k) fail with a lookup each, and the next
        // run's lookup finds its t1, five in all.
        const Frame frames[] = {
            {0, {{"A", R}}, {}, 1},
            {0, {{"A", R}}, {}, 1},                               // A runs on
            {1, {{"B", S}, {"E", S}}, {}, 1},                     // A is stopped
            {1, {{"B", F}, {"E", S}}, {{"B", 3}}, 2},             // entered again at t3
            {1, {{"B", F}, {"D", R}}, {{"B", 1}}, 5},             // t3 and t(k) fail, the next run holds t1
            {2, {{"C", S}, {"E", R}}, {}, 2},                     // the variable's case, not its first value
            {2, {{"C", F}, {"E", S}}, {}, 3},                     // the second t(k) holds
            {4, {{"G", F}}, {}, 5},
            {std::nullopt, {{"E", S}}, {}, 5},                    // no subject: every test fails
            {4, {{"G", S}, {"E", R}}, {{"G", 0}}, 4},             // a move after its run answered
            {5, {{"H", S}, {"E", S}}, {}, 5, 4},                  // u4 tests its own subject
            {-7, {{"E", S}}, {}, 5},                              // below every case
        };
        const auto at = [&v](std::optional<int64_t> n) { return n ? std::optional<int64_t>(v(*n)) : std::nullopt; };
        int index = 0;
        for (const Frame& frame : frames) {
            Answers() = frame.answers;
            TheKey().moves.clear();
            // Moves go through the same scaling as cases and keys, so the small numbers in the
            // table mean the same in both spreads.
            for (const auto& [label, move] : frame.moves) TheKey().moves[label] = v(move);
            std::vector<std::string> calls[2];
            TaskStatus status[2];
            int lookups[2];
            behavior::BehaviorTree* trees[2] = {stepped, tree};
            for (int i = 0; i < 2; ++i) {
                // Set again for each tree, because a Mover in the stepped tree may have changed
                // the key; the second tree must start the frame from the same one.
                TheKey().now = at(frame.key);
                TheKey().other = at(frame.other);
                TheKey().lookups = 0;
                Calls().clear();
                status[i] = trees[i]->Tick();
                calls[i] = Calls();
                lookups[i] = TheKey().lookups;
            }
            // The stepped tree is the reference: its calls and status are the expected ones, so
            // the table needs to state the lookups alone.
            EXPECT_EQ(calls[1], calls[0]) << "scale " << spread.scale << " frame " << index;
            EXPECT_EQ(status[1], status[0]) << "scale " << spread.scale << " frame " << index;
            EXPECT_EQ(lookups[1], frame.lookups) << "scale " << spread.scale << " frame " << index;
            // At least as many, not more: with key 0 the first test holds and both trees look up
            // once. Without a subject the stepped tree looks up for all 8 tests and the other for
            // its 5 runs.
            EXPECT_GE(lookups[0], lookups[1]) << "scale " << spread.scale << " frame " << index;
            ++index;
        }
    }
}

TEST_F(BehaviorTreeTest, ATaskThatDestroysItsObjectEndsTheEvaluation) {
    WriteTree("Leaving", {{"root", Composite("Sequence", Json::array({Node("Probe", {{"label", "A"}}), Node("DestroySelf"),
                                                                      Node("Probe", {{"label", "B"}})}))}});
    MakeCat({{"externalBehavior", "Behavior/Leaving"}});
    Answers() = {{"A", TaskStatus::Success}, {"B", TaskStatus::Success}};
    // DestroySelf answers Success, which would normally lead the Sequence on to B; that B is
    // missing shows that the evaluation ended with the object.
    EXPECT_EQ(Frame(), (Calls_{"A.Begin", "A.Step"}));
    EXPECT_EQ(engine::GameObject::Find("Cat"), nullptr);
    EXPECT_EQ(Frame(), Calls_{});
}

TEST_F(BehaviorTreeTest, ATreeIsReadOnceForItsDataRootsAndAfreshForNewOnes) {
    WriteTree("Kept", {{"root", Node("Probe", {{"label", "A"}})}});
    MakeCat();
    Answers()["A"] = TaskStatus::Success;
    ASSERT_TRUE(tree->SetExternalBehavior("Behavior/Kept"));
    EXPECT_EQ(Frame(), (Calls_{"A.Begin", "A.Step"}));
    // Removing the file proves that the next ask is answered from the kept tree; a read from disk
    // would fail here.
    std::filesystem::remove(data.path() / "resources/Behavior/Kept.json");
    ASSERT_TRUE(tree->SetExternalBehavior("Behavior/Kept")) << "the next cat asks no file";
    EXPECT_EQ(Frame(), (Calls_{"A.Begin", "A.Step"}));

    WriteTree("Kept", {{"root", Node("Probe", {{"label", "B"}})}});
    // The root is the same folder as before, yet Reset drops what was kept from it, so the next
    // ask reads the rewritten file and gets B instead of A.
    engine::Resources::Reset({data.path()});
    Answers()["B"] = TaskStatus::Success;
    ASSERT_TRUE(tree->SetExternalBehavior("Behavior/Kept"));
    EXPECT_EQ(Frame(), (Calls_{"B.Begin", "B.Step"})) << "the tree as the data now holds it";
    std::filesystem::remove(data.path() / "resources/Behavior/Kept.json");
    // With the file removed and the kept tree dropped by this second Reset, nothing is left to
    // build from, so the ask has to fail rather than return the old tree.
    engine::Resources::Reset({data.path()});
    engine::LogCapture log;
    EXPECT_FALSE(tree->SetExternalBehavior("Behavior/Kept")) << "gone from the new roots";
}
