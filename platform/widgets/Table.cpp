/*
 * Places children in a grid in two passes. The first measures each child and keeps the largest
 * width per column and height per row; the second walks the cells and sets local positions from
 * those sizes.
 */
#include "platform/widgets/Table.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/widgets/WidgetBounds.h"

namespace widgets {

void Table::Layout(const std::vector<engine::Transform*>& children) {
    const size_t count = children.size();
    // The minimum of 1 keeps the divisions by perRow valid when there are no children.
    const size_t perRow = columns > 0 ? static_cast<size_t>(columns) : std::max<size_t>(count, 1);

    std::vector<engine::Bounds> bounds;
    for (engine::Transform* child : children)
        bounds.push_back(RelativeWidgetBounds(*child, *child).value_or(engine::Bounds()));
    // The row count rounds up: 7 children at 3 per row give (7 + 2) / 3 = 3 rows.
    std::vector<float> columnWidth(perRow, 0.0f), rowHeight((count + perRow - 1) / perRow, 0.0f);
    for (size_t i = 0; i < count; ++i) {
        columnWidth[i % perRow] = std::max(columnWidth[i % perRow], bounds[i].size().x);
        rowHeight[i / perRow] = std::max(rowHeight[i / perRow], bounds[i].size().y);
    }

    float y = 0;
    for (size_t row = 0; row < rowHeight.size(); ++row) {
        float x = 0;
        for (size_t column = 0; column < perRow && row * perRow + column < count; ++column) {
            const size_t i = row * perRow + column;
            engine::Transform* t = children[i];
            const engine::Bounds& b = bounds[i];
            // Subtracting the minimum allows for an origin anywhere in the child: with x 0,
            // padding 2 and minimum -50, it lands at 52.
            const float px = x + padding.x - b.min().x;
            const float py = direction == Direction::Down ? y - padding.y - b.max().y : y + padding.y - b.min().y;
            t->SetLocalPosition({px, py, t->localPosition().z});
            x += columnWidth[column] + padding.x * 2;
        }
        const float step = rowHeight[row] + padding.y * 2;
        y += direction == Direction::Down ? -step : step;
    }
}

}  // namespace widgets
