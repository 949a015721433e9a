#include "platform/behavior/BehaviorTree.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/behavior/TaskLoad.h"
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
    runningCount_ = 0;
    lastStatus_.reset();
    std::shared_ptr<const ExternalBehavior> asset = engine::AssetTraits<ExternalBehavior>::Load(path);
    if (!asset) {
        const char* what = engine::Resources::Find(path) ? "\" not read (" : "\" not found (";
        engine::Log::Error("behaviour tree \"" + std::string(path) + what + gameObject().name() + " stands)");
        return false;
    }
    TaskLoad load(asset->name, gameObject(), asset->variables.get());
    const bool built = Build(*asset, load);
    variables_ = load.TakeSlots();
    asset_ = std::move(asset);
    if (!built || load.context.errorCount() > 0) {
        Clear();
        engine::Log::Error("behaviour tree \"" + std::string(path) + "\" not built (" + gameObject().name() + " stands)");
        return false;
    }
    return true;
}

bool BehaviorTree::Build(const ExternalBehavior& asset, TaskLoad& load) {
    if (!asset.fault.empty()) {
        load.context.Error(asset.fault);
        return false;
    }
    const std::size_t count = asset.nodes.size();
    const std::size_t align = std::max(alignof(Node), asset.taskAlign);
    const std::size_t tasksAt = (count * sizeof(Node) + asset.taskAlign - 1) / asset.taskAlign * asset.taskAlign;
    block_ = {static_cast<std::byte*>(::operator new(tasksAt + asset.taskBytes, std::align_val_t{align})),
              FreeBlock{std::align_val_t{align}}};
    Node* first = reinterpret_cast<Node*>(block_.get());
    std::uninitialized_value_construct_n(first, count);
    nodes_ = {first, count};
    for (std::size_t i = 0; i < count; ++i) {
        const TreeNode& parsed = asset.nodes[i];
        Node& node = nodes_[i];
        node.kind = parsed.kind;
        node.end = parsed.end;
        if (parsed.kind != NodeKind::Leaf) continue;
        node.task = parsed.type->construct(block_.get() + tasksAt + parsed.taskAt);
        node.task->owner_ = this;
        if (parsed.type->readFields) parsed.type->readFields(*node.task, *parsed.fields, load);
    }
    return true;
}

void BehaviorTree::Clear() {
    for (Node& node : nodes_)
        if (node.task) node.task->~Task();
    nodes_ = {};
    block_.reset();
    variables_.clear();
    asset_.reset();
}

TaskStatus BehaviorTree::Step(Node& leaf) {
    if (!leaf.running) leaf.task->OnBegin();
    const TaskStatus status = leaf.task->OnStep();
    // Read again: the step may have stopped every task (by switching the tree off). A leaf
    // that neither runs nor ran is not written to.
    const bool running = status == TaskStatus::Running;
    if (running != leaf.running) {
        leaf.running = running;
        runningCount_ += running ? 1 : -1;
    }
    if (running) {
        leaf.reachedAt = tick_;
        ++runningReached_;
    }
    return status;
}

TaskStatus BehaviorTree::Evaluate(uint32_t index) {
    const Node& node = nodes_[index];
    if (node.kind == NodeKind::Leaf) return Step(nodes_[index]);
    // A Sequence goes on while its children succeed, a Selector while they fail.
    const TaskStatus goOn = node.kind == NodeKind::Sequence ? TaskStatus::Success : TaskStatus::Failure;
    for (uint32_t child = index + 1; child < node.end; child = nodes_[child].end) {
        const TaskStatus s = nodes_[child].kind == NodeKind::Leaf ? Step(nodes_[child]) : Evaluate(child);
        if (s != goOn || dying()) return s;
    }
    return goOn;
}

TaskStatus BehaviorTree::Tick() {
    if (nodes_.empty()) return TaskStatus::Failure;
    ++tick_;
    runningReached_ = 0;
    ticking_ = true;
    const TaskStatus status = Evaluate(0);
    ticking_ = false;
    // A task left Running but not reached this time is stopped; so is every task when a
    // task switched this tree off. The counts tell whether there is any such task.
    const bool on = isActiveAndEnabled();
    if (!on || runningCount_ != runningReached_) {
        runningCount_ = 0;
        for (Node& node : nodes_) {
            if (node.running && (!on || node.reachedAt != tick_)) node.running = false;
            if (node.running) ++runningCount_;
        }
    }
    lastStatus_ = status;
    return status;
}

void BehaviorTree::StopAll() {
    for (Node& node : nodes_) node.running = false;
    runningCount_ = 0;
}

void BehaviorTree::Start() {
    if (!set_ && externalBehavior) SetExternalBehavior(externalBehavior.path);
}

void BehaviorTree::Update() {
    if (!nodes_.empty()) Tick();
}

void BehaviorTree::OnDisable() { StopAll(); }

}  // namespace behavior
