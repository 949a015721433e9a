#pragma once
#include "platform/engine/Vector2.h"
#include "platform/widgets/LayoutGroup.h"

namespace widgets {

// Lays its children out in rows of `columns` cells (0: one row), each child sized by the
// widgets on it and below it: a column is as wide as its widest child, a row as high as its
// highest, with `padding` around every cell. Rows run down from the table's position, or up
// with direction Up.
class Table : public LayoutGroup {
public:
    enum class Direction { Down, Up };

    int columns = 0;
    Direction direction = Direction::Down;
    engine::Vector2 padding{0, 0};

    template <class Self = Table>
    static constexpr auto Fields() {
        return engine::FieldList(LayoutGroup::Fields<Self>(), engine::F("columns", &Self::columns),
                                 engine::F("direction", &Self::direction), engine::F("padding", &Self::padding));
    }

protected:
    void Layout(const std::vector<engine::Transform*>& children) override;
};

}  // namespace widgets

WIDGETS_ENUM_CODEC(widgets::Table::Direction, "Down", "Up");
