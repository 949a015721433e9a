#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/MathCodecs.h"
#include "platform/widgets/EnumCodec.h"

namespace widgets {

// Lays its children out in rows of `columns` cells (0: one row), each child sized by the
// widgets on it and below it: a column is as wide as its widest child, a row as high as its
// highest, with `padding` around every cell. Rows run down from the table's position, or up
// with direction Up. Lays out at its first frame step, and on Reposition().
class Table : public engine::Behaviour {
public:
    enum class Direction { Down, Up };
    enum class Sorting { None, Alphabetic };

    int columns = 0;
    Direction direction = Direction::Down;
    Sorting sorting = Sorting::None;
    engine::Vector2 padding{0, 0};
    bool hideInactive = true;
    bool repositionNow = false;

    std::function<void()> onReposition;

    static constexpr auto Fields() {
        return engine::FieldList(engine::F("columns", &Table::columns), engine::F("direction", &Table::direction),
                                 engine::F("sorting", &Table::sorting), engine::F("padding", &Table::padding),
                                 engine::F("hideInactive", &Table::hideInactive));
    }

    void Reposition();

    void Start() override;
    void Update() override;
};

}  // namespace widgets

WIDGETS_ENUM_CODEC(widgets::Table::Direction, "Down", "Up");
WIDGETS_ENUM_CODEC(widgets::Table::Sorting, "None", "Alphabetic");
