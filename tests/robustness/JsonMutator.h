/*
 * Mutate copies a document and edits the copy, where each edit gathers pointers to all nodes,
 * picks one, and removes, adds or replaces a value there. New values come from HostileValue, which
 * callers can also use alone. Every random choice is drawn from the Mutator passed in, which must
 * outlive this object because only a reference is kept.
 */
#pragma once
// Structure-aware damage for JSON inputs: replaces, removes or retypes random values of a
// valid document, so that readers meet well-formed JSON of the wrong shape, not only broken
// text.
#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <vector>

#include "tests/robustness/Mutator.h"

namespace robustness {

class JsonMutator {
public:
    using Json = nlohmann::ordered_json;

    explicit JsonMutator(Mutator& random) : m_random(random) {}

    // A copy of document with 1 to 3 values changed.
    Json Mutate(const Json& document, const std::vector<Json>& extraValues = {}) {
        Json out = document;
        // Below(3) gives 0 to 2, hence 1 to 3 edits. Each works on the result of the one before
        // and may undo it.
        for (std::size_t edits = 1 + m_random.Below(3); edits > 0; --edits) Edit(out, extraValues);
        return out;
    }

    Json HostileValue(const std::vector<Json>& extraValues = {}) {
        // Holds number limits and values just past them, such as 2147483648, text that looks like
        // numbers or paths, and containers of odd shape. The list is built once, and callers get
        // copies.
        static const std::vector<Json> values = {
            nullptr, true, false, 0, -1, 1, 3, 31, 32, 255, 256, 65536,
            std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(),
            static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1,
            std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min(),
            std::numeric_limits<std::uint64_t>::max(), 0.5, -0.0, 1e20, -1e20, 1e39, 1e300, -1e300, 1e-300,
            "", "x", "0", "-1", "1e+5", "NaN", "Infinity", "True", "../..", "/", "a/b/c",
            Json::array(), Json::object(), Json::array({1, 2, 3}), Json::array({"a", nullptr}),
            Json{{"x", 1}}, Json{{"path", "Nowhere/At/All"}}};
        if (!extraValues.empty() && m_random.OneIn(3)) return extraValues[m_random.Below(extraValues.size())];
        return values[m_random.Below(values.size())];
    }

private:
    // Adds the node before its children, so the list is never empty and starts with the root. The
    // pointers are good only until the document changes, which is why Edit collects them anew.
    void Collect(Json& node, std::vector<Json*>& nodes) {
        nodes.push_back(&node);
        if (node.is_structured())
            for (Json& child : node) Collect(child, nodes);
    }

    void Edit(Json& document, const std::vector<Json>& extraValues) {
        std::vector<Json*> nodes;
        Collect(document, nodes);
        Json& target = *nodes[m_random.Below(nodes.size())];
        switch (m_random.Below(4)) {
            // A choice that does not fit the target falls through to the next: removing from an
            // empty array adds to it, and removing from a plain number replaces it.
            case 0:  // remove a member or element
                if (target.is_object() && !target.empty()) {
                    auto it = target.begin();
                    // Iterators over JSON objects do not support offsets, so this one is moved
                    // step by step.
                    std::advance(it, static_cast<long>(m_random.Below(target.size())));
                    target.erase(it);
                    break;
                } else if (target.is_array() && !target.empty()) {
                    target.erase(m_random.Below(target.size()));
                    break;
                }
                [[fallthrough]];
            case 1:  // add a member or element
                if (target.is_object()) {
                    // A key taken from the document may already be in this object, and then its
                    // value is overwritten.
                    target[m_random.OneIn(2) ? "unknown" : KeyOf(document)] = HostileValue(extraValues);
                    break;
                } else if (target.is_array()) {
                    target.push_back(HostileValue(extraValues));
                    break;
                }
                [[fallthrough]];
            default:  // replace the value
                // Replacing the root discards the whole document, so it is done only one time in
                // eight. Otherwise this edit changes nothing.
                if (&target != &document || m_random.OneIn(8)) target = HostileValue(extraValues);
                break;
        }
    }

    // A key already used somewhere in the document, so that additions hit real fields.
    std::string KeyOf(const Json& document) {
        // Repeated keys stay in the list, so a key used in many objects is picked more often.
        std::vector<std::string> keys;
        CollectKeys(document, keys);
        return keys.empty() ? std::string("x") : keys[m_random.Below(keys.size())];
    }
    static void CollectKeys(const Json& node, std::vector<std::string>& keys) {
        if (node.is_object())
            for (auto it = node.begin(); it != node.end(); ++it) keys.push_back(it.key());
        if (node.is_structured())
            for (const Json& child : node) CollectKeys(child, keys);
    }

    Mutator& m_random;
};

}  // namespace robustness
