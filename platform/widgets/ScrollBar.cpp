#include "platform/widgets/ScrollBar.h"

#include <algorithm>

#include "platform/engine/TypeRegistry.h"

namespace widgets {

WHISK_COMPONENT(widgets::ScrollBar, widgets::ProgressBar);

void ScrollBar::SetBarSize(float size) { barSize = std::clamp(size, 0.0f, 1.0f); }

}  // namespace widgets
