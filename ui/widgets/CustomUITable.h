#pragma once
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/widgets/EnumCodec.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Pivot.h"

// A table of variable-size cells: the children that carry a collider are placed row by row,
// each cell as large as the widgets of its child, columns and rows aligned across the table.
// Unlike the toolkit's Table it does not lay itself out when it starts: only when asked
// (SetRepositionNow(true): in the next late frame step; Reposition(): now). Between layouts
// the component sleeps (disabled).
class CustomUITable : public widgets::LayoutGroup {
public:
    enum class Direction { Down = 0, Up = 1 };

    int columns = 0;
    Direction direction = Direction::Down;
    widgets::Pivot pivot = widgets::Pivot::TopLeft;
    widgets::Pivot cellAlignment = widgets::Pivot::TopLeft;
    bool keepWithinPanel = false;
    engine::Vector2 padding{0, 0};

    template <class Self = CustomUITable>
    static constexpr auto Fields() {
        return engine::FieldList(widgets::LayoutGroup::Fields<Self>(), engine::F("columns", &Self::columns),
                                 engine::F("direction", &Self::direction), engine::F("pivot", &Self::pivot),
                                 engine::F("cellAlignment", &Self::cellAlignment),
                                 engine::F("keepWithinPanel", &Self::keepWithinPanel),
                                 engine::F("padding", &Self::padding));
    }

    // Writing true asks for a layout in the next late frame step; false does nothing.
    void SetRepositionNow(bool value);
    bool isRepositionPending() const { return mReposition; }
    virtual void Init();
    void Reposition() override;
    void RepositionVariableSize(const std::vector<engine::Transform*>& children);

    void Start() override {}
    void Update() override {}
    void LateUpdate() override;

protected:
    bool TakesPart(const engine::Transform& child) const override;
    void Layout(const std::vector<engine::Transform*>& children) override { RepositionVariableSize(children); }

private:
    engine::Ref<widgets::Panel> mPanel;
    bool mInitDone = false;
    bool mReposition = false;
};

WIDGETS_ENUM_CODEC(CustomUITable::Direction, "Down", "Up");
