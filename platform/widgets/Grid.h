#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/widgets/EnumCodec.h"
#include "platform/widgets/Pivot.h"

namespace widgets {

// Lays its children out in cells of a fixed size: along x (Horizontal) or down y (Vertical),
// starting a new line after maxPerLine cells (0: one line). The pivot says which corner of
// the whole grid sits at the grid's position. Inactive children take no cell when
// hideInactive is set. Lays out at its first frame step, and on Reposition().
class Grid : public engine::Behaviour {
public:
    enum class Arrangement { Horizontal, Vertical };
    enum class Sorting { None, Alphabetic };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    Pivot pivot = Pivot::TopLeft;
    int maxPerLine = 0;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    bool hideInactive = true;
    // Lay out again at the next frame step.
    bool repositionNow = false;

    std::function<void()> onReposition;

    static constexpr auto Fields() {
        return engine::FieldList(engine::F("arrangement", &Grid::arrangement), engine::F("sorting", &Grid::sorting),
                                 engine::F("pivot", &Grid::pivot), engine::F("maxPerLine", &Grid::maxPerLine),
                                 engine::F("cellWidth", &Grid::cellWidth), engine::F("cellHeight", &Grid::cellHeight),
                                 engine::F("hideInactive", &Grid::hideInactive));
    }

    void Reposition();

    void Start() override;
    void Update() override;
};

}  // namespace widgets

WIDGETS_ENUM_CODEC(widgets::Grid::Arrangement, "Horizontal", "Vertical");
WIDGETS_ENUM_CODEC(widgets::Grid::Sorting, "None", "Alphabetic");
