#include "platform/behavior/ExternalBehavior.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "platform/behavior/TaskLoad.h"
#include "platform/behavior/TaskRegistry.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace {

// Trees already read, by resource path, for the data roots they were read from: every cat of a
// kind runs the same asset and asks no file for it; new roots (Resources::Reset) read afresh.
struct KeptTrees {
    std::uint64_t rootsVersion = 0;
    std::map<std::string, std::shared_ptr<const behavior::ExternalBehavior>, std::less<>> trees;
};

// Deeper trees are refused rather than risk the stack while building and stepping.
constexpr int kMaxDepth = 64;

// Lays out the node `json` and its subtree at the end of `tree.nodes`, reading each task;
// false, with the fault noted, for a malformed node. A variable key the task does not have is
// a warning.
bool LayOut(const engine::Json& json, behavior::ExternalBehavior& tree, behavior::TaskLoad& load, int depth) {
    if (depth > kMaxDepth) {
        load.context.Error("nodes nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return false;
    }
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
        load.context.Error("a node without a \"type\"");
        return false;
    }
    const std::string& type = json["type"].get_ref<const std::string&>();
    const size_t index = tree.nodes.size();
    tree.nodes.emplace_back();
    if (type == "Sequence" || type == "Selector") {
        tree.nodes[index].kind = type == "Sequence" ? behavior::NodeKind::Sequence : behavior::NodeKind::Selector;
        const auto children = json.find("children");
        if (children == json.end() || !children->is_array()) {
            load.context.Error(type + " without a \"children\" list");
            return false;
        }
        for (const engine::Json& child : *children)
            if (!LayOut(child, tree, load, depth + 1)) return false;
        tree.nodes[index].end = static_cast<uint32_t>(tree.nodes.size());
        return true;
    }
    const behavior::TaskType* taskType = behavior::TaskRegistry::Find(type);
    if (!taskType) {
        load.context.Error("unknown task \"" + type + "\"");
        return false;
    }
    for (auto it = json.begin(); it != json.end(); ++it)
        if (it.key() != "type" && !(taskType->hasField && taskType->hasField(it.key())))
            engine::Log::Warning(tree.name + ": task \"" + type + "\" has no variable \"" + it.key() + "\"");
    behavior::TreeNode& node = tree.nodes[index];
    node.type = taskType;
    node.task = taskType->read(json, load, node.fixes);
    node.taskAt = behavior::TaskLoad::Place(tree.taskBytes, tree.taskAlign, taskType->size, taskType->align);
    node.end = static_cast<uint32_t>(index + 1);
    return true;
}

bool IsStop(const behavior::ExternalBehavior& tree, uint32_t index) {
    return tree.nodes[index].kind == behavior::NodeKind::Leaf || tree.nodes[index].end == index + 1;
}

// Notes, for each stop of the subtree at `index`, the stop that follows each answer: within a
// Sequence a child's Success goes on to the next child, within a Selector its Failure does;
// any other answer, and the last child's, is the composite's own and goes where its answer goes.
void Link(behavior::ExternalBehavior& tree, const std::vector<uint32_t>& firstStop, uint32_t index,
          const uint32_t (&next)[2]) {
    const behavior::TreeNode& node = tree.nodes[index];
    if (IsStop(tree, index)) {
        behavior::TreeStop& stop = tree.stops[firstStop[index]];
        stop.node = index;
        stop.next[0] = next[0];
        stop.next[1] = next[1];
        return;
    }
    const int goOn = node.kind == behavior::NodeKind::Sequence ? 1 : 0;
    for (uint32_t child = index + 1; child < node.end; child = tree.nodes[child].end) {
        uint32_t childNext[2] = {next[0], next[1]};
        if (const uint32_t sibling = tree.nodes[child].end; sibling < node.end) childNext[goOn] = firstStop[sibling];
        Link(tree, firstStop, child, childNext);
    }
}

void LinkStops(behavior::ExternalBehavior& tree) {
    std::vector<uint32_t> firstStop(tree.nodes.size());
    uint32_t count = 0;
    for (uint32_t i = 0; i < tree.nodes.size(); ++i) {
        firstStop[i] = count;
        if (IsStop(tree, i)) ++count;
    }
    tree.stops.resize(count);
    Link(tree, firstStop, 0, {behavior::TreeStop::kEnd, behavior::TreeStop::kEnd});
}

// A test that may join a case run: every field written in place, since a tree variable could
// change its case or its subject between evaluations.
bool IsCaseTest(const behavior::ExternalBehavior& tree, uint32_t stop) {
    const behavior::TreeNode& node = tree.nodes[tree.stops[stop].node];
    return node.kind == behavior::NodeKind::Leaf && node.type->caseOf &&
           std::none_of(node.fixes.begin(), node.fixes.end(),
                        [](const behavior::FieldFix& fix) { return fix.variable >= 0; });
}

bool TestSameSubject(const behavior::ExternalBehavior& tree, uint32_t a, uint32_t b) {
    const behavior::TreeNode& first = tree.nodes[tree.stops[a].node];
    const behavior::TreeNode& second = tree.nodes[tree.stops[b].node];
    return first.type == second.type && first.fixes == second.fixes &&
           first.type->sameSubject(*first.task, *second.task);
}

// The lookup of the case run whose tests begin at `start` in tree.cases, its table added to
// tree.caseTable when its cases span a few places per test at most.
behavior::TreeCaseRun TableOf(behavior::ExternalBehavior& tree, uint32_t start) {
    behavior::TreeCaseRun run;
    uint32_t end = start;
    while (!tree.cases[end].end) ++end;
    run.end = {end, tree.cases[end].next};
    const auto [low, high] = std::minmax_element(
        tree.cases.begin() + start, tree.cases.begin() + end,
        [](const behavior::TreeCase& a, const behavior::TreeCase& b) { return a.value < b.value; });
    const uint64_t span = static_cast<uint64_t>(high->value) - static_cast<uint64_t>(low->value);
    if (span >= 4 * static_cast<uint64_t>(end - start) + 16) return run;
    run.low = low->value;
    run.size = static_cast<uint32_t>(span + 1);
    run.firstOf = static_cast<uint32_t>(tree.caseTable.size());
    tree.caseTable.resize(tree.caseTable.size() + run.size, run.end);
    for (uint32_t test = end; test-- > start;)
        tree.caseTable[run.firstOf + static_cast<uint64_t>(tree.cases[test].value) - static_cast<uint64_t>(run.low)] = {
            test, tree.cases[test].next};
    return run;
}

// Finds the case runs (TreeCase) among the linked stops; a test belongs to one run at most, and
// a run has two tests at least.
void LinkCases(behavior::ExternalBehavior& tree) {
    constexpr uint32_t kNoCase = behavior::TreeStop::kNoCase;
    std::vector<behavior::TreeStop>& stops = tree.stops;
    for (uint32_t first = 0; first < stops.size(); ++first) {
        if (stops[first].caseAt != kNoCase || !IsCaseTest(tree, first)) continue;
        uint32_t last = first;
        for (uint32_t next = stops[last].next[0]; next != behavior::TreeStop::kEnd && stops[next].caseAt == kNoCase &&
                                                  IsCaseTest(tree, next) && TestSameSubject(tree, first, next);
             next = stops[last].next[0])
            last = next;
        if (last == first) continue;
        const auto run = static_cast<uint32_t>(tree.caseRuns.size());
        const auto start = static_cast<uint32_t>(tree.cases.size());
        for (uint32_t test = first;; test = stops[test].next[0]) {
            const behavior::TreeNode& node = tree.nodes[stops[test].node];
            stops[test].caseAt = static_cast<uint32_t>(tree.cases.size());
            tree.cases.push_back({node.type->caseOf(*node.task), stops[test].next[1], run, false});
            if (test == last) break;
        }
        tree.cases.push_back({0, stops[last].next[0], run, true});
        tree.caseRuns.push_back(TableOf(tree, start));
    }
}

KeptTrees& Cache() {
    static KeptTrees cache;
    if (cache.rootsVersion != engine::Resources::rootsVersion()) {
        cache.trees.clear();
        cache.rootsVersion = engine::Resources::rootsVersion();
    }
    return cache;
}

}  // namespace

std::shared_ptr<const behavior::ExternalBehavior> engine::AssetTraits<behavior::ExternalBehavior>::Load(
    std::string_view name) {
    KeptTrees& kept = Cache();
    if (auto it = kept.trees.find(name); it != kept.trees.end()) return it->second;
    const auto json = engine::Resources::LoadJson(name);
    if (!json) return nullptr;
    const std::string prefix = std::string(name) + ": ";
    if (!json->is_object() || !json->contains("root") || !(*json)["root"].is_object()) {
        engine::Log::Error(prefix + "a behaviour tree needs a \"root\" node");
        return nullptr;
    }
    auto tree = std::make_shared<behavior::ExternalBehavior>();
    tree->name = std::string(name);
    const auto declared = json->find("variables");
    if (declared != json->end() && !declared->is_object()) {
        engine::Log::Error(prefix + "\"variables\" must be an object");
        return nullptr;
    }
    behavior::TaskLoad load(*tree, declared != json->end() ? &*declared : nullptr);
    if (LayOut((*json)["root"], *tree, load, 0) && tree->faults.empty()) {
        LinkStops(*tree);
        LinkCases(*tree);
    }
    kept.trees.emplace(std::string(name), tree);
    return tree;
}
