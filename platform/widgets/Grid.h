#pragma once
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Pivot.h"

namespace widgets {

// Lays its children out in cells of a fixed size: along x (Horizontal) or down y (Vertical),
// starting a new line after maxPerLine cells (0: one line). The pivot says which corner of
// the whole grid sits at the grid's position.
class Grid : public LayoutGroup {
public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    Pivot pivot = Pivot::TopLeft;
    int maxPerLine = 0;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;

    template <class Self = Grid>
    static constexpr auto Fields() {
        return engine::FieldList(LayoutGroup::Fields<Self>(), engine::F("arrangement", &Self::arrangement),
                                 engine::F("pivot", &Self::pivot), engine::F("maxPerLine", &Self::maxPerLine),
                                 engine::F("cellWidth", &Self::cellWidth), engine::F("cellHeight", &Self::cellHeight));
    }

protected:
    void Layout(const std::vector<engine::Transform*>& children) override;
};

}  // namespace widgets

WIDGETS_ENUM_CODEC(widgets::Grid::Arrangement, "Horizontal", "Vertical");
