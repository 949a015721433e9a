/*
 * Looks layers up by a linear scan of one constant table, by name or by number, and combines named
 * layers into a bit mask.
 */
#include "platform/engine/LayerMask.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// The numbers have gaps (3, 6 and 7 are absent), so an entry's position is not its layer.
constexpr std::array<std::pair<int, std::string_view>, 12> kLayers = {{
    {0, "Default"},
    {1, "TransparentFX"},
    {2, "Ignore Raycast"},
    {4, "Water"},
    {5, "UI"},
    {8, "Tip"},
    {9, "Cat"},
    {10, "Obstacle"},
    {11, "Building"},
    {12, "Ground"},
    {13, "Player"},
    {14, "OutRange"},
}};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (const auto& [layer, layerName] : kLayers)
        if (layerName == name) return layer;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    for (const auto& [number, name] : kLayers)
        if (number == layer) return name;
    return "";
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // The -1 of an unknown name must not reach the shift, which is undefined for negative
        // counts. "UI" and "Cat" give 32 + 512 = 544.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace engine
