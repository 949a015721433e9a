#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/behavior/ExternalBehavior.h"
#include "platform/behavior/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"

namespace behavior {

// Runs a behaviour tree asset on its scene object. Each frame step evaluates the tree from
// the root: a Sequence steps its children from the first on while they succeed (Failure or
// Running ends it with that answer; all succeeding is Success), a Selector while they fail
// (Success or Running ends it; all failing is Failure). So a task is stepped at most once a
// frame, a Running task that is no longer reached is stopped, and a completed tree simply
// runs again the next frame. Disabling the component or deactivating its object stops every
// running task.
class BehaviorTree : public engine::Behaviour {
public:
    // The tree built at Start when none was set before.
    engine::AssetRef<ExternalBehavior> externalBehavior;

    template <class Self = BehaviorTree>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("externalBehavior", &Self::externalBehavior));
    }

    BehaviorTree();
    ~BehaviorTree() override;

    // Builds the named tree asset for this object in place of the current tree. False, with
    // an error naming the tree (and the task or variable at fault), when the asset is missing
    // or malformed or names an unknown task: the component then runs nothing.
    bool SetExternalBehavior(std::string_view path);
    bool hasTree() const { return !nodes_.empty(); }

    // One evaluation from the root (the frame step); Failure without a tree.
    TaskStatus Tick();
    // The answer of the last evaluation; nothing before the first.
    std::optional<TaskStatus> lastStatus() const { return lastStatus_; }

    // The first task of type T in node order (depth first), or nullptr.
    template <class T>
    T* FindTask() const {
        for (const Node& node : nodes_)
            if (auto* task = dynamic_cast<T*>(node.task)) return task;
        return nullptr;
    }

    void Start() override;
    void Update() override;
    void OnDisable() override;

    // One stop of an evaluation at a task of type T, made for each registered type
    // (TaskRegistration.h) and called through the stop's node, so that the type's own steps
    // are compiled into it. A leaf: T's OnBegin unless it is the task left running, then its
    // OnStep. A case test (CaseTest) heading into its run: the run answered by one lookup of
    // T's Key().
    template <class T>
    static StopOutcome StepLeaf(BehaviorTree& tree, uint32_t stop);
    template <class T>
    static StopOutcome StepCase(BehaviorTree& tree, uint32_t stop);

private:
    // The asset's stops in the same order (TreeStop), with their tasks.
    struct Node {
        Task* task = nullptr;  // a leaf's task; none for a composite without children
        StopOutcome (*step)(BehaviorTree&, uint32_t stop) = nullptr;
        uint32_t next[2] = {};  // TreeStop::next
        uint32_t caseAt = TreeStop::kNoCase;  // TreeStop::caseAt, into cases_
        uint32_t caseRun = 0;  // a case test's run, in caseRuns_
    };
    struct FreeBlock {
        std::align_val_t align;
        void operator()(std::byte* block) const { ::operator delete(block, align); }
    };

    // Copies the asset's tasks and variables for this object; false (errors logged) when the
    // asset is at fault or names an object that is not there.
    bool Build(const ExternalBehavior& asset);
    // Destroys the tasks and frees their block: no tree is left.
    void Clear();
    TaskStatus Evaluate();
    // What a composite without children answers: a Sequence succeeds, a Selector fails.
    template <bool succeeds>
    static StopOutcome StepChildless(BehaviorTree& tree, uint32_t stop);
    // Answers the case run `run` from cases_[at] (the test reached) on for its subject's key:
    // the first test whose case it is, or the run's end.
    TreeCaseHit FindCase(const TreeCaseRun& run, uint32_t at, const std::optional<int64_t>& key) const;
    void StopAll();

    // The stops, the tasks in the asset's node order and then the tree variables they share
    // lie in one block, so an evaluation walks one piece of memory.
    std::unique_ptr<std::byte, FreeBlock> block_{nullptr, FreeBlock{std::align_val_t{alignof(Node)}}};
    // What an evaluation reads and writes, side by side.
    std::span<Node> nodes_;
    // The asset's case runs.
    const TreeCase* cases_ = nullptr;
    const TreeCaseRun* caseRuns_ = nullptr;
    const TreeCaseHit* caseTable_ = nullptr;
    // The stop whose task the last evaluation left Running, or kNone. An answer of Running ends
    // the evaluation, and a running task not reached by the next one is stopped, so there is
    // never more than one.
    static constexpr uint32_t kNone = UINT32_MAX;
    uint32_t running_ = kNone;
    std::optional<TaskStatus> lastStatus_;
    bool ticking_ = false;

    std::byte* variables_ = nullptr;
    size_t variablesMade_ = 0;
    // The asset the tree was made from: it holds the variables' names and how to destroy them.
    std::shared_ptr<const ExternalBehavior> asset_;
    bool set_ = false;
};

template <class T>
StopOutcome BehaviorTree::StepLeaf(BehaviorTree& tree, uint32_t stop) {
    const Node& node = tree.nodes_[stop];
    T& task = static_cast<T&>(*node.task);
    // A tree's task is always a T (made by its type's copy), so naming T's operations calls
    // the ones a virtual call would reach.
    if (stop != tree.running_) task.T::OnBegin();
    const TaskStatus status = task.T::OnStep();
    // Running ends the evaluation, which notes this task as the running one.
    if (status == TaskStatus::Running) return {TreeStop::kEnd, status};
    return {node.next[status == TaskStatus::Success ? 1 : 0], status};
}

template <class T>
StopOutcome BehaviorTree::StepCase(BehaviorTree& tree, uint32_t stop) {
    const Node& node = tree.nodes_[stop];
    const TreeCaseRun& run = tree.caseRuns_[node.caseRun];
    const TreeCaseHit hit = tree.FindCase(run, node.caseAt, static_cast<T&>(*node.task).T::Key());
    // Tests stepped one by one would see the object dying after the first's Failure.
    if (hit.test != node.caseAt && tree.dying()) return {TreeStop::kEnd, TaskStatus::Failure};
    return {hit.next, hit.test == run.end.test ? TaskStatus::Failure : TaskStatus::Success};
}

inline TreeCaseHit BehaviorTree::FindCase(const TreeCaseRun& run, uint32_t at,
                                          const std::optional<int64_t>& key) const {
    if (!key) return run.end;
    if (run.size != 0) {
        // Keys below `low` wrap to places past the table.
        const uint64_t place = static_cast<uint64_t>(*key) - static_cast<uint64_t>(run.low);
        const TreeCaseHit first = place < run.size ? caseTable_[run.firstOf + place] : run.end;
        // A first test with the key before the one reached is passed over: search on from it.
        if (first.test >= at) return first;
    }
    uint32_t found = at;
    while (!cases_[found].end && cases_[found].value != *key) ++found;
    return {found, cases_[found].next};
}

}  // namespace behavior
