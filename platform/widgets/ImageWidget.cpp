#include "platform/widgets/ImageWidget.h"

#include <algorithm>

#include "platform/engine/TypeRegistry.h"

namespace widgets {

WHISK_COMPONENT(widgets::ImageWidget, widgets::Widget);

void ImageWidget::SetFillAmount(float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == fillAmount) return;
    fillAmount = amount;
    MarkAsChanged();
}

}  // namespace widgets
