/*
 * Builds a JSON document from parser callbacks. ParseJson runs the parser with a JsonBuilder,
 * whose stack holds the open containers, innermost last. Values and new containers go through
 * Place, which puts them in the top container, or in the root when none is open, and a callback
 * answering false ends the parse.
 */
#include "platform/engine/JsonParser.h"

#include <algorithm>

namespace engine {

bool JsonBuilder::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    m_error = error.what();
    return false;
}

bool JsonBuilder::key(string_t& key) {
    if (TooDeep()) return false;
    m_key = std::move(key);
    return true;
}

bool JsonBuilder::TooDeep() {
    // With a limit of 1, [[]] passes, but [[1]] fails at the 1, which sits inside two containers.
    if (m_stack.size() <= m_maxDepth) return false;
    m_error = "nested deeper than " + std::to_string(m_maxDepth) + " levels";
    return true;
}

Json* JsonBuilder::Place(Json value) {
    if (m_stack.empty()) {
        m_root = std::move(value);
        return &m_root;
    }
    OpenContainer& parent = m_stack.back();
    if (parent.container->is_array()) {
        parent.container->push_back(std::move(value));
        return &parent.container->back();
    }
    auto& members = parent.container->get_ref<Json::object_t&>();
    const auto sameKey = [&](const auto& member) { return member.first == m_key; };
    // A few members are searched in place; from kFewMembers on, their keys are kept in a set.
    bool repeated = false;
    if (members.size() < kFewMembers) {
        repeated = std::any_of(members.begin(), members.end(), sameKey);
    } else {
        // Filled once, when a key arrives for an object that already has 16 members; later keys
        // are added by the insert below.
        if (parent.keys.empty())
            for (const auto& member : members) parent.keys.insert(member.first);
        repeated = !parent.keys.insert(m_key).second;
    }
    if (repeated) {
        auto same = std::find_if(members.begin(), members.end(), sameKey);
        same->second = std::move(value);
        return &same->second;
    }
    members.emplace_back(m_key, std::move(value));
    // The pointer stays valid while a child is open, since the parent gains no members until that
    // child closes.
    return &members.back().second;
}

bool JsonBuilder::Put(Json value) {
    if (TooDeep()) return false;
    Place(std::move(value));
    return true;
}

bool JsonBuilder::Open(Json container) {
    if (TooDeep()) return false;
    Json* placed = Place(std::move(container));
    m_stack.push_back({placed, {}});
    return true;
}

bool JsonBuilder::Close() {
    m_stack.pop_back();
    return true;
}

Json ParseJson(std::string_view text, std::string* error, std::size_t maxDepth) {
    Json root;
    JsonBuilder builder(root, maxDepth);
    if (Json::sax_parse(text, &builder)) return root;
    if (error) *error = builder.error();
    // The partly built root is dropped.
    return Json(Json::value_t::discarded);
}

}  // namespace engine
