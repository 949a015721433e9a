#pragma once
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Fields.h"
#include "platform/engine/OwnedFunction.h"
#include "platform/widgets/EnumCodec.h"
#include "platform/widgets/Pivot.h"

namespace widgets {

class Panel;

// Scrolls the content of the clipping panel on its object: a drag moves the panel and shifts
// its clip offset back by as much, so the window stays where it is and the content slides
// under it. With restrictWithinPanel the content springs back inside the window when the drag
// ends (dragEffect MomentumAndSpring). contentPivot names the content's edge that lines up
// with the window's at ResetPosition (TopLeft: its top left corner). Drags reach it from the
// objects below through DragScrollView.
class ScrollView : public engine::Behaviour {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    Movement movement = Movement::Vertical;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    Pivot contentPivot = Pivot::TopLeft;
    // How fast a spring closes the gap (per second, exponential).
    float springStrength = 13.0f;

    engine::OwnedFunction<void()> onDragStarted;
    engine::OwnedFunction<void()> onDragFinished;
    engine::OwnedFunction<void()> onStoppedMoving;

    static constexpr auto Fields() {
        return engine::FieldList(engine::F("movement", &ScrollView::movement), engine::F("dragEffect", &ScrollView::dragEffect),
                                 engine::F("restrictWithinPanel", &ScrollView::restrictWithinPanel),
                                 engine::F("disableDragIfFits", &ScrollView::disableDragIfFits),
                                 engine::F("contentPivot", &ScrollView::contentPivot),
                                 engine::F("springStrength", &ScrollView::springStrength));
    }

    Panel* panel() const;
    // The box around the content's widgets, in the panel's space.
    std::optional<engine::Bounds> bounds() const;
    bool canMoveHorizontally() const { return movement != Movement::Vertical; }
    bool canMoveVertically() const { return movement != Movement::Horizontal; }
    bool isDragging() const { return dragging_; }
    bool isSpringing() const { return springTarget_.has_value(); }

    // Moves the content by an offset in the panel's parent space (the window stays).
    void MoveRelative(const engine::Vector3& offset);
    // Brings the content back inside the window: at once, or by a spring. True when it was
    // outside (on an axis the view moves along).
    bool RestrictWithinBounds(bool instant);
    // Shows the part of the content at x, y (0..1): 0 shows its left and top edges, 1 its
    // right and bottom ones.
    void SetDragAmount(float x, float y);
    // Lines the content's contentPivot edge up with the window's, at once.
    void ResetPosition();

    void Press(bool pressed);
    // A drag of the pointer by this many screen pixels.
    void Drag(engine::Vector2 screenDelta);

    void Update() override;

private:
    std::optional<engine::Vector3> ConstrainOffset() const;
    void MoveTo(const engine::Vector3& localPosition);

    bool pressed_ = false;
    bool dragging_ = false;
    std::optional<engine::Vector3> springTarget_;
};

}  // namespace widgets

WIDGETS_ENUM_CODEC(widgets::ScrollView::Movement, "Horizontal", "Vertical", "Unrestricted");
WIDGETS_ENUM_CODEC(widgets::ScrollView::DragEffect, "None", "Momentum", "MomentumAndSpring");
