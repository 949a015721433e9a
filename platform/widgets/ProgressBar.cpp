/*
 * Turns a value into a fill amount or a widget size, and calls the handlers only when the clamped
 * and snapped value differs from the held one.
 */
#include "platform/widgets/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/ImageWidget.h"

namespace widgets {

void ProgressBar::Awake() { Apply(); }

void ProgressBar::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    // Five steps make four intervals: 0.6 * 4 = 2.4 rounds to 2, so the value becomes 0.5.
    if (numberOfSteps > 1) v = std::round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    if (v == value_) return;
    value_ = v;
    Apply();
    std::erase_if(onChange, [](const auto& h) { return h.expired(); });
    // Looping over a copy lets a handler add to or clear onChange.
    const auto handlers = onChange;
    for (const auto& h : handlers) h();
}

void ProgressBar::Apply() {
    Widget* w = foregroundWidget.get();
    if (!w) return;
    if (auto* image = dynamic_cast<ImageWidget*>(w); image && image->imageType == ImageWidget::Type::Filled) {
        image->SetFillAmount(value_);
        return;
    }
    const bool horizontal = fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    // Taken once, before the first resize; read later, it would be an already shortened length.
    if (fullLength_ < 0) fullLength_ = horizontal ? w->width : w->height;
    if (horizontal) w->SetDimensions(fullLength_ * value_, w->height);
    else w->SetDimensions(w->width, fullLength_ * value_);
}

}  // namespace widgets
