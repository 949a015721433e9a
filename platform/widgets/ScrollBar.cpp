/*
 * Clamps the thumb's share to 0..1 before storing it.
 */
#include "platform/widgets/ScrollBar.h"

#include <algorithm>

namespace widgets {

void ScrollBar::SetBarSize(float size) { barSize = std::clamp(size, 0.0f, 1.0f); }

}  // namespace widgets
