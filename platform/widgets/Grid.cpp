/*
 * Places children by index in fixed cells, sizing the whole block first so that the pivot can
 * shift it; each child keeps its z.
 */
#include "platform/widgets/Grid.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"

namespace widgets {

void Grid::Layout(const std::vector<engine::Transform*>& children) {
    const int count = static_cast<int>(children.size());
    // At least 1, so the divisions below stay valid with no children.
    const int perLine = maxPerLine > 0 ? maxPerLine : std::max(count, 1);
    // Rounds up: 7 children at 3 per line give (7 + 2) / 3 = 3 lines.
    const int lines = (count + perLine - 1) / perLine;
    const int columns = arrangement == Arrangement::Horizontal ? std::min(count, perLine) : lines;
    const int rows = arrangement == Arrangement::Horizontal ? lines : std::min(count, perLine);

    // Cells start at the top left; the pivot then moves the whole block.
    const engine::Vector2 po = PivotOffset(pivot);
    // Measured between cell positions, hence columns - 1: three columns of 200 with po.x = 0.5
    // start at -200 and put the middle one at 0.
    const float shiftX = -po.x * static_cast<float>(std::max(columns - 1, 0)) * cellWidth;
    const float shiftY = (1.0f - po.y) * static_cast<float>(std::max(rows - 1, 0)) * cellHeight;
    for (int i = 0; i < count; ++i) {
        const int along = i % perLine, line = i / perLine;
        const int column = arrangement == Arrangement::Horizontal ? along : line;
        const int row = arrangement == Arrangement::Horizontal ? line : along;
        engine::Transform* t = children[static_cast<size_t>(i)];
        t->SetLocalPosition({shiftX + static_cast<float>(column) * cellWidth, shiftY - static_cast<float>(row) * cellHeight,
                             t->localPosition().z});
    }
}

}  // namespace widgets
