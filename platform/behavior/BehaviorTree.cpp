#include "platform/behavior/BehaviorTree.h"

#include <string>

#include "platform/behavior/TaskLoad.h"
#include "platform/behavior/TaskRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace behavior {
namespace {

// Deeper trees are refused rather than risk the stack while building and stepping.
constexpr int kMaxDepth = 64;

}  // namespace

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
    if (!Build(asset->root, load, 0) || load.context.errorCount() > 0) {
        nodes_.clear();
        engine::Log::Error("behaviour tree \"" + name + "\" not built (" + gameObject().name() + " stands)");
        return false;
    }
    return true;
}

bool BehaviorTree::Build(const engine::Json& json, TaskLoad& load, int depth) {
    if (depth > kMaxDepth) {
        load.context.Error("nodes nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return false;
    }
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
        load.context.Error("a node without a \"type\"");
        return false;
    }
    const std::string type = json["type"].get<std::string>();
    const size_t index = nodes_.size();
    nodes_.emplace_back();
    if (type == "Sequence" || type == "Selector") {
        nodes_[index].kind = type == "Sequence" ? Kind::Sequence : Kind::Selector;
        const auto children = json.find("children");
        if (children == json.end() || !children->is_array()) {
            load.context.Error(type + " without a \"children\" list");
            return false;
        }
        for (const engine::Json& child : *children)
            if (!Build(child, load, depth + 1)) return false;
        nodes_[index].end = static_cast<uint32_t>(nodes_.size());
        return true;
    }
    const TaskType* taskType = TaskRegistry::Find(type);
    if (!taskType) {
        load.context.Error("unknown task \"" + type + "\"");
        return false;
    }
    std::unique_ptr<Task> task = taskType->create();
    task->owner_ = this;
    for (auto it = json.begin(); it != json.end(); ++it)
        if (it.key() != "type" && !(taskType->hasField && taskType->hasField(it.key())))
            engine::Log::Warning(load.context.source() + ": task \"" + type + "\" has no variable \"" + it.key() +
                                 "\"");
    if (taskType->readFields) taskType->readFields(*task, json, load);
    nodes_[index].task = std::move(task);
    nodes_[index].end = static_cast<uint32_t>(index + 1);
    return true;
}

TaskStatus BehaviorTree::Evaluate(uint32_t index) {
    Node& node = nodes_[index];
    switch (node.kind) {
        case Kind::Sequence:
            for (uint32_t child = index + 1; child < node.end; child = nodes_[child].end)
                if (const TaskStatus s = Evaluate(child); s != TaskStatus::Success || dying()) return s;
            return TaskStatus::Success;
        case Kind::Selector:
            for (uint32_t child = index + 1; child < node.end; child = nodes_[child].end)
                if (const TaskStatus s = Evaluate(child); s != TaskStatus::Failure || dying()) return s;
            return TaskStatus::Failure;
        case Kind::Leaf:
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
