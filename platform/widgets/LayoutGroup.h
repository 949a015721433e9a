#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/OwnedFunction.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/EnumCodec.h"

namespace widgets {

// The common part of the layouts (Grid, Table and the game's own tables): they place the
// children that take part (GetChildList: sorted, inactive ones left out with hideInactive) at
// their first frame step, at the frame step after repositionNow was set, and on Reposition().
// Sorting Horizontal is by local x ascending, Vertical by local y descending (top first),
// Custom by onCustomSort (a negative answer puts the first before the second), else by name.
class LayoutGroup : public engine::Behaviour {
public:
    enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };
    using CustomSort = std::function<int(const engine::Transform*, const engine::Transform*)>;

    Sorting sorting = Sorting::None;
    // Inactive children take no place.
    bool hideInactive = true;
    bool repositionNow = false;
    // Called after each layout.
    engine::OwnedFunction<void()> onReposition;
    CustomSort onCustomSort;

    template <class Self = LayoutGroup>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("sorting", &Self::sorting),
                                 engine::F("hideInactive", &Self::hideInactive));
    }

    virtual void Reposition();
    // The children that take part, in layout order.
    std::vector<engine::Transform*> GetChildList() const;

    void Start() override;
    void Update() override;

protected:
    // Whether a child takes a place (by default: active, or any with hideInactive off).
    virtual bool TakesPart(const engine::Transform& child) const;
    // The order of Custom sorting without onCustomSort: by name.
    virtual void Sort(std::vector<engine::Transform*>& list) const;
    // Places the children (in sibling order, or by name).
    virtual void Layout(const std::vector<engine::Transform*>& children) = 0;
};

}  // namespace widgets

WIDGETS_ENUM_CODEC(widgets::LayoutGroup::Sorting, "None", "Alphabetic", "Horizontal", "Vertical", "Custom");
