/*
 * Clamps a new fill amount and marks the widget as changed only when it differs.
 */
#include "platform/widgets/ImageWidget.h"

#include <algorithm>

namespace widgets {

void ImageWidget::SetFillAmount(float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == fillAmount) return;
    fillAmount = amount;
    MarkAsChanged();
}

}  // namespace widgets
