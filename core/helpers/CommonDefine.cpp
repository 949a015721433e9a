#include "core/helpers/CommonDefine.h"

#include <array>

#include "core/numbers/IntegerText.h"
#include "platform/engine/LayerMask.h"

bool CommonDefine::IsNullString(std::string_view data) { return data.empty() || data == "-"; }

bool CommonDefine::IsValidOsType(std::string_view osType) {
    std::size_t start = 0;
    while (start <= osType.size()) {
        std::size_t end = osType.find(',', start);
        if (end == std::string_view::npos) end = osType.size();
        std::string_view piece = osType.substr(start, end - start);
        while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) piece.remove_prefix(1);
        while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t')) piece.remove_suffix(1);
        const auto value = IntegerText::Read<int32_t>(piece, IntegerText::PlusOrMinus);
        if (value && value.value == 1) return true;
        start = end + 1;
    }
    return false;
}

std::string CommonDefine::ConvertToLanguageCode(int32_t i32SystemLanguage) {
    static constexpr std::array<const char*, 42> codes = {
        "Af", "Ar", "Ba", "Be", "Bu", "Ca", "Ch", "Cz", "Da", "Du", "En", "Es", "Fa", "Fi",
        "Fr", "Ge", "Gr", "He", "Hu", "Ic", "In", "It", "Ja", "Ko", "La", "Li", "No",
        "En",  // Polish
        "En",  // Portuguese
        "Ro", "Ru", "Se",
        "En",  // Slovak
        "En",  // Slovenian
        "Sp", "Sw", "Th", "Tu", "Uk", "Vi", "Ch", "Ch"};
    const auto index = static_cast<uint32_t>(i32SystemLanguage);
    return index < codes.size() ? codes[index] : "En";
}

void CommonDefine::Initialize() {
    OutRangeLayer = engine::LayerMask::NameToLayer(Layer_OutRange);
    ObstacleLayer = engine::LayerMask::NameToLayer(Layer_Obstacle);
    const int player = engine::LayerMask::NameToLayer(Layer_Player);
    const int ground = engine::LayerMask::NameToLayer(Layer_Default);
    uint32_t mask = 0;
    if (player >= 0 && player < 32) mask |= 0xFFFFFFFEu << player;
    if (ground >= 0 && ground < 32) mask |= 1u << ground;
    GroundLayerMask = static_cast<int32_t>(mask);
}
