#pragma once
#include <initializer_list>
#include <string_view>

namespace engine {

// The fixed table of named layers (0..31) and masks of layers (bit n = layer n).
//   0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI",
//   8 "Tip", 9 "Cat", 10 "Obstacle", 11 "Building", 12 "Ground", 13 "Player", 14 "OutRange".
struct LayerMask {
    int value = 0;

    // -1 for a name not in the table.
    static int NameToLayer(std::string_view name);
    // "" for a layer with no name.
    static std::string_view LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(Names... names) {
        return GetMask({std::string_view(names)...});
    }
};

}  // namespace engine
