#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/behavior/ExternalBehavior.h"
#include "platform/behavior/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"

namespace behavior {

class TaskLoad;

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
            if (auto* task = dynamic_cast<T*>(node.task.get())) return task;
        return nullptr;
    }

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // The asset's nodes in the same order (TreeNode), with their tasks and running state.
    struct Node {
        std::unique_ptr<Task> task;  // a leaf's task
        uint32_t end = 0;            // one past the last node of this subtree
        uint32_t reachedAt = 0;
        NodeKind kind = NodeKind::Leaf;
        bool running = false;
    };

    bool Build(const ExternalBehavior& asset, TaskLoad& load);
    TaskStatus Evaluate(uint32_t index);
    void StopAll();

    std::vector<Node> nodes_;
    std::optional<TaskStatus> lastStatus_;
    uint32_t tick_ = 0;
    // Leaves left Running, in all and among those reached by the current evaluation.
    int runningCount_ = 0;
    int runningReached_ = 0;
    bool set_ = false;
    bool ticking_ = false;
};

}  // namespace behavior
