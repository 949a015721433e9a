#include "platform/behavior/BehaviorTree.h"

#include <string>

#include "platform/behavior/TaskLoad.h"
#include "platform/behavior/TaskRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace behavior {

BehaviorTree::BehaviorTree() = default;
BehaviorTree::~BehaviorTree() = default;

bool BehaviorTree::SetExternalBehavior(std::string_view path) {
    const std::string name(path);
    if (ticking_) {
        engine::Log::Error(name + ": a behaviour tree cannot be replaced by its own tasks");
        return false;
    }
    set_ = true;
    nodes_.clear();
    runningCount_ = 0;
    lastStatus_.reset();
    const std::shared_ptr<const ExternalBehavior> asset = engine::AssetTraits<ExternalBehavior>::Load(path);
    if (!asset) {
        const char* what = engine::Resources::Find(path) ? "\" not read (" : "\" not found (";
        engine::Log::Error("behaviour tree \"" + name + what + gameObject().name() + " stands)");
        return false;
    }
    TaskLoad load(name, gameObject(), &asset->variables);
    if (!Build(*asset, load) || load.context.errorCount() > 0) {
        nodes_.clear();
        engine::Log::Error("behaviour tree \"" + name + "\" not built (" + gameObject().name() + " stands)");
        return false;
    }
    return true;
}

bool BehaviorTree::Build(const ExternalBehavior& asset, TaskLoad& load) {
    if (!asset.fault.empty()) {
        load.context.Error(asset.fault);
        return false;
    }
    nodes_.reserve(asset.nodes.size());
    for (const TreeNode& parsed : asset.nodes) {
        Node& node = nodes_.emplace_back();
        node.kind = parsed.kind;
        node.end = parsed.end;
        if (parsed.kind != NodeKind::Leaf) continue;
        node.task = parsed.type->create();
        node.task->owner_ = this;
        if (parsed.type->readFields) parsed.type->readFields(*node.task, *parsed.fields, load);
    }
    return true;
}

TaskStatus BehaviorTree::Evaluate(uint32_t index) {
    Node& node = nodes_[index];
    switch (node.kind) {
        case NodeKind::Sequence:
            for (uint32_t child = index + 1; child < node.end; child = nodes_[child].end)
                if (const TaskStatus s = Evaluate(child); s != TaskStatus::Success || dying()) return s;
            return TaskStatus::Success;
        case NodeKind::Selector:
            for (uint32_t child = index + 1; child < node.end; child = nodes_[child].end)
                if (const TaskStatus s = Evaluate(child); s != TaskStatus::Failure || dying()) return s;
            return TaskStatus::Failure;
        case NodeKind::Leaf:
            break;
    }
    node.reachedAt = tick_;
    if (!node.running) node.task->OnBegin();
    const TaskStatus status = node.task->OnStep();
    // Read again: the step may have stopped every task (by switching the tree off).
    const bool wasRunning = node.running;
    node.running = status == TaskStatus::Running;
    if (node.running != wasRunning) runningCount_ += node.running ? 1 : -1;
    if (node.running) ++runningReached_;
    return status;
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
