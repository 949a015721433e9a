#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Names turned into small numbers once, so that what is looked up often compares numbers,
// never strings: ids count up from 1 in the order of first use, and 0 is the empty name.
class NameTable {
public:
    // The id of this name, added when new.
    uint32_t Intern(std::string_view name);
    // The id of this name, or 0 when it was never interned.
    uint32_t Lookup(std::string_view name) const;
    const std::string& Text(uint32_t id) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    std::deque<std::string> texts_{std::string()};  // stable addresses for the keys below
    std::unordered_map<std::string_view, uint32_t, Hash, std::equal_to<>> ids_;
};

}  // namespace engine
