#include "core/helpers/CROExt.h"

#include <algorithm>
#include <limits>

#include "core/helpers/Utility.h"

namespace {

constexpr float kRowHeight = 25.0f;

float CutWidth(const engine::Rect& rect, float w, int interval) {
    float width = w < 0 ? std::numeric_limits<float>::max() : w;
    if (width > rect.width - 2.0f)
        width = rect.width - 2.0f;
    else
        width -= static_cast<float>(interval);
    return width;
}

}  // namespace

float CROExt::GetRate(std::span<const float> rate, int index, int) { return rate[index] / Utility::Sum(rate); }

float CROExt::GetWidth(engine::Rect rect, std::span<const float> rate, int index, int interval) {
    return GetRate(rate, index, interval) * (rect.width - static_cast<float>(interval * static_cast<int>(rate.size())));
}

float CROExt::GetPos(engine::Rect rect, std::span<const float> rate, int index, int interval) {
    float x = rect.x;
    for (int i = 0; i <= index && i < static_cast<int>(rate.size()); ++i)
        x += GetWidth(rect, rate, i, interval) + static_cast<float>(interval);
    return x;
}

engine::Rect CROExt::GetRect(engine::Rect rect, std::span<const float> rate, int index, int interval) {
    return {GetPos(rect, rate, index - 1, 4), rect.y, GetWidth(rect, rate, index, interval), kRowHeight};
}

engine::Rect CROExt::GetRectH(engine::Rect& rect, float w, int interval) {
    const float width = CutWidth(rect, w, interval);
    const engine::Rect result{rect.x + static_cast<float>(interval), rect.y, width, kRowHeight};
    rect.x = result.x + width;
    rect.width = std::max(rect.width - width, 0.0f);
    return result;
}

engine::Rect CROExt::GetRectV(engine::Rect& rect, float w, float h, int interval) {
    const engine::Rect result{rect.x + static_cast<float>(interval), rect.y, CutWidth(rect, w, interval),
                              std::max(h, kRowHeight)};
    rect.y = result.y + result.height + 2.0f;
    return result;
}
