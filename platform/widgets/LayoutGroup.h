#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/OwnedFunction.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/EnumCodec.h"

namespace widgets {

// The common part of the layouts (Grid, Table): they place their children at their first
// frame step, at the frame step after repositionNow was set, and on Reposition().
class LayoutGroup : public engine::Behaviour {
public:
    enum class Sorting { None, Alphabetic };

    Sorting sorting = Sorting::None;
    // Inactive children take no place.
    bool hideInactive = true;
    bool repositionNow = false;
    // Called after each layout.
    engine::OwnedFunction<void()> onReposition;

    static constexpr auto Fields() {
        return engine::FieldList(engine::F("sorting", &LayoutGroup::sorting),
                                 engine::F("hideInactive", &LayoutGroup::hideInactive));
    }

    void Reposition();

    void Start() override;
    void Update() override;

protected:
    // Places the children (in sibling order, or by name).
    virtual void Layout(const std::vector<engine::Transform*>& children) = 0;
};

}  // namespace widgets

WIDGETS_ENUM_CODEC(widgets::LayoutGroup::Sorting, "None", "Alphabetic");
