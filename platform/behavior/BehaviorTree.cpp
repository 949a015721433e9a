#include "platform/behavior/BehaviorTree.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/behavior/TaskBind.h"
#include "platform/behavior/TaskRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace behavior {

BehaviorTree::BehaviorTree() = default;
BehaviorTree::~BehaviorTree() { Clear(); }

bool BehaviorTree::SetExternalBehavior(std::string_view path) {
    if (ticking_) {
        engine::Log::Error(std::string(path) + ": a behaviour tree cannot be replaced by its own tasks");
        return false;
    }
    set_ = true;
    Clear();
    lastStatus_.reset();
    std::shared_ptr<const ExternalBehavior> asset = engine::AssetTraits<ExternalBehavior>::Load(path);
    if (!asset) {
        const char* what = engine::Resources::Find(path) ? "\" not read (" : "\" not found (";
        engine::Log::Error("behaviour tree \"" + std::string(path) + what + gameObject().name() + " stands)");
        return false;
    }
    asset_ = std::move(asset);
    if (!Build(*asset_)) {
        Clear();
        engine::Log::Error("behaviour tree \"" + std::string(path) + "\" not built (" + gameObject().name() + " stands)");
        return false;
    }
    return true;
}

bool BehaviorTree::Build(const ExternalBehavior& asset) {
    if (!asset.faults.empty()) {
        for (const std::string& fault : asset.faults) engine::Log::Error(asset.name + ": " + fault);
        return false;
    }
    const std::size_t count = asset.stops.size();
    const auto roundUp = [](std::size_t bytes, std::size_t align) { return (bytes + align - 1) / align * align; };
    const std::size_t tasksAt = roundUp(count * sizeof(Node), asset.taskAlign);
    const std::size_t variablesAt = roundUp(tasksAt + asset.taskBytes, asset.variableAlign);
    const std::align_val_t align{std::max({alignof(Node), asset.taskAlign, asset.variableAlign})};
    block_ = {static_cast<std::byte*>(::operator new(variablesAt + asset.variableBytes, align)), FreeBlock{align}};
    Node* first = reinterpret_cast<Node*>(block_.get());
    std::uninitialized_value_construct_n(first, count);
    nodes_ = {first, count};
    cases_ = asset.cases.data();
    caseRuns_ = asset.caseRuns.data();
    caseTable_ = asset.caseTable.data();
    variables_ = block_.get() + variablesAt;
    TaskBind bind(asset, gameObject(), variables_);
    for (const TreeVariable& variable : asset.variables) {
        variable.copy(variables_ + variable.at, variable.value.get());
        ++variablesMade_;
        if (!variable.path.empty())
            *static_cast<engine::Ref<engine::GameObject>*>(bind.Slot(static_cast<int>(variablesMade_ - 1))) =
                bind.Find(variable.path);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const TreeStop& stop = asset.stops[i];
        const TreeNode& parsed = asset.nodes[stop.node];
        Node& node = nodes_[i];
        node.next[0] = stop.next[0];
        node.next[1] = stop.next[1];
        node.caseAt = stop.caseAt;
        if (stop.caseAt != TreeStop::kNoCase) node.caseRun = asset.cases[stop.caseAt].run;
        if (parsed.kind != NodeKind::Leaf) {
            node.step = parsed.kind == NodeKind::Sequence ? StepChildless<true> : StepChildless<false>;
            continue;
        }
        node.task = parsed.type->copy(block_.get() + tasksAt + parsed.taskAt, *parsed.task);
        node.task->owner_ = this;
        node.step = stop.caseAt == TreeStop::kNoCase ? parsed.type->stepLeaf : parsed.type->stepCase;
        if (!parsed.fixes.empty()) parsed.type->bind(*node.task, parsed.fixes.data(), parsed.fixes.size(), bind);
    }
    return !bind.failed();
}

void BehaviorTree::Clear() {
    for (Node& node : nodes_)
        if (node.task) node.task->~Task();
    for (size_t i = 0; i < variablesMade_; ++i) {
        const TreeVariable& variable = asset_->variables[i];
        variable.destroy(variables_ + variable.at);
    }
    variablesMade_ = 0;
    variables_ = nullptr;
    nodes_ = {};
    cases_ = nullptr;
    caseRuns_ = nullptr;
    caseTable_ = nullptr;
    running_ = kNone;
    block_.reset();
    asset_.reset();
}

template <bool succeeds>
StopOutcome BehaviorTree::StepChildless(BehaviorTree& tree, uint32_t stop) {
    return {tree.nodes_[stop].next[succeeds ? 1 : 0], succeeds ? TaskStatus::Success : TaskStatus::Failure};
}

// Evaluated only here, so inlined, as the frame step is an evaluation and little more.
[[gnu::always_inline]] inline TaskStatus BehaviorTree::Evaluate() {
    // Each stop's answer is passed up by its composites until one goes on to its next child:
    // the stop linked to that answer. Running ends every composite, so the whole evaluation.
    // Going on is where a composite sees its object dying: the evaluation ends with the answer.
    for (uint32_t index = 0;;) {
        const StopOutcome outcome = nodes_[index].step(*this, index);
        if (outcome.next == TreeStop::kEnd) {
            // Noted after the step: one that stops every task (by switching the tree off)
            // still leaves its own running.
            if (outcome.status == TaskStatus::Running) running_ = index;
            return outcome.status;
        }
        if (dying()) return outcome.status;
        index = outcome.next;
    }
}

TaskStatus BehaviorTree::Tick() {
    if (nodes_.empty()) return TaskStatus::Failure;
    ticking_ = true;
    const TaskStatus status = Evaluate();
    ticking_ = false;
    // The task left running, if any, was not reached when the evaluation ended otherwise; every
    // task is stopped when a task switched this tree off.
    if (status != TaskStatus::Running || !isActiveAndEnabled()) running_ = kNone;
    lastStatus_ = status;
    return status;
}

void BehaviorTree::StopAll() { running_ = kNone; }

void BehaviorTree::Start() {
    if (!set_ && externalBehavior) SetExternalBehavior(externalBehavior.path);
}

void BehaviorTree::Update() { Tick(); }

void BehaviorTree::OnDisable() { StopAll(); }

}  // namespace behavior
