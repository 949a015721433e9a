#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/behavior/Task.h"
#include "platform/engine/AssetRef.h"

namespace behavior {

struct TaskType;

enum class NodeKind : uint8_t { Sequence, Selector, Leaf };

// What each tree does to a field of its copy of a task: bind it to one of the tree's variables,
// or set it to the scene object at a path below the tree's own object.
struct FieldFix {
    uint32_t field = 0;    // the field's place in the task's field list
    int variable = -1;     // the tree variable (ExternalBehavior::variables), or -1
    std::string path;      // the object's path, for a field bound to no variable
    bool operator==(const FieldFix&) const = default;
};

// One node of a parsed tree. The nodes lie in depth-first order, so a composite's first child
// follows it and each child's subtree ends where its next sibling begins.
struct TreeNode {
    NodeKind kind = NodeKind::Leaf;
    uint32_t end = 0;                    // one past the last node of this subtree
    const TaskType* type = nullptr;      // a leaf's task type
    std::unique_ptr<const Task> task;    // a leaf's task with the node's values, copied by each tree
    std::vector<FieldFix> fixes;         // in field order
    uint32_t taskAt = 0;                 // where a leaf's task lies among the tree's tasks
};

// A node at which an evaluation steps: a leaf, or a composite without children (which answers
// at once). Since a Sequence or a Selector answers what its last stepped child answered, and
// Running ends every composite, each such node's answer alone tells where the evaluation goes on.
struct TreeStop {
    uint32_t node = 0;  // in ExternalBehavior::nodes
    // The stop stepped next after this one answers Failure [0] or Success [1] (an index into
    // ExternalBehavior::stops), or kEnd when that answer is the root's.
    uint32_t next[2] = {};
    // A test of a case run: its place in ExternalBehavior::cases; kNoCase for any other stop.
    uint32_t caseAt = kNoCase;
    static constexpr uint32_t kEnd = UINT32_MAX;
    static constexpr uint32_t kNoCase = UINT32_MAX;
};

// A case run is a chain of case tests (CaseTest) on one subject, each test's Failure going on
// to the next, with every field written in place. Stepped one by one, the tests from the one
// reached on would fail until the first whose case is the key, which succeeds, so an
// evaluation reaching any of them looks the key up once and goes on from the first such test
// (TreeCase::next), or, with none, from where the last test's Failure goes (the run's end).
struct TreeCase {
    int64_t value = 0;  // the test's case
    uint32_t next = 0;  // the stop after the test's Success; at the end, after the last's Failure
    uint32_t run = 0;   // the run's TreeCaseRun
    bool end = false;   // the entry after the run's last test
};

// Where an evaluation goes on from a case run: the test in ExternalBehavior::cases whose case
// the key is (or the run's end) and the stop after it (TreeCase::next).
struct TreeCaseHit {
    uint32_t test = 0;
    uint32_t next = 0;
};

// Where a key leads in a run whose cases lie close together: the first test of the run with
// that case, found by one read of `firstOf` (ExternalBehavior::caseTable) at the key's place
// from `low`. A run whose cases lie far apart has no table (size 0) and is searched.
struct TreeCaseRun {
    int64_t low = 0;
    uint32_t size = 0;     // the keys low .. low + size - 1 have a place
    uint32_t firstOf = 0;  // where their places begin in caseTable
    TreeCaseHit end;       // the run's end: where a key without a test leads
};

// A variable of the tree (declared under "variables") that tasks name: its declared value, read
// once, is copied into the storage of each tree.
struct TreeVariable {
    std::string name;
    std::type_index type;
    std::shared_ptr<const void> value;
    void (*copy)(void* at, const void* value) = nullptr;
    void (*destroy)(void* slot) = nullptr;
    std::string path;  // of a scene-object variable's object below the tree's own object, or ""
    uint32_t at = 0;   // where the variable lies among the tree's variables
};

// A behaviour tree asset as data: a built-in JSON resource ("Behavior/Server") of the form
//   {"variables": {"Name": value, ...},
//    "root": {"type": "Sequence", "children": [{"type": "eAIPlaying"}, ...]}}
// Composite nodes are "Sequence" and "Selector" with "children"; any other "type" names a
// registered task, whose variables are the node's other keys. The asset is read into tasks once:
// the nodes, each task with its values and the variables they share, and where each lies in a
// tree's block. BehaviorTree copies them for each scene object that runs the tree.
struct ExternalBehavior {
    std::string name;
    std::vector<TreeNode> nodes;
    // The leaves and childless composites in node order, each with where an evaluation goes on.
    std::vector<TreeStop> stops;
    // Each case run's tests in chain order, then its end.
    std::vector<TreeCase> cases;
    std::vector<TreeCaseRun> caseRuns;
    std::vector<TreeCaseHit> caseTable;
    std::vector<TreeVariable> variables;
    // The room the tasks, and the variables, of one tree take, one after another, each at its
    // alignment.
    std::size_t taskBytes = 0;
    std::size_t taskAlign = 1;
    std::size_t variableBytes = 0;
    std::size_t variableAlign = 1;
    // Why no tree can be made from the asset (empty for a sound one); reported by every tree
    // asking.
    std::vector<std::string> faults;
};

}  // namespace behavior

template <>
struct engine::AssetTraits<behavior::ExternalBehavior> {
    static constexpr std::string_view kind = "behaviour tree";
    // Nothing when the resource is missing or is no tree (error logged for the latter).
    static std::shared_ptr<const behavior::ExternalBehavior> Load(std::string_view name);
    static const std::string& NameOf(const behavior::ExternalBehavior& tree) { return tree.name; }
};
