#include "platform/engine/MethodName.h"

#include <deque>
#include <functional>
#include <unordered_map>

namespace engine {
namespace {
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
struct Names {
    std::deque<std::string> texts{std::string()};  // stable addresses; id 0 is the empty name
    std::unordered_map<std::string, uint32_t, NameHash, std::equal_to<>> ids;
};
Names& names() {
    static Names n;
    return n;
}
}  // namespace

uint32_t MethodName::Intern(std::string_view name) {
    if (uint32_t id = Lookup(name)) return id;
    Names& n = names();
    const auto id = static_cast<uint32_t>(n.texts.size());
    n.texts.emplace_back(name);
    n.ids.emplace(n.texts.back(), id);
    return id;
}

uint32_t MethodName::Lookup(std::string_view name) {
    if (name.empty()) return 0;
    const auto& ids = names().ids;
    auto it = ids.find(name);
    return it == ids.end() ? 0 : it->second;
}

const std::string& MethodName::Text(uint32_t id) {
    Names& n = names();
    return id < n.texts.size() ? n.texts[id] : n.texts[0];
}

}  // namespace engine
