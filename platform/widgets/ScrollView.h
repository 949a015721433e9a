#pragma once
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/OwnedFunction.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/EnumCodec.h"
#include "platform/widgets/Pivot.h"
#include "platform/widgets/ProgressBar.h"

namespace widgets {

class Panel;

// Scrolls the content of the clipping panel on its object: a drag moves the panel and shifts
// its clip offset back by as much, so the window stays where it is and the content slides
// under it. With restrictWithinPanel the content springs back inside the window when the drag
// ends (dragEffect MomentumAndSpring); with a drag effect other than None a release inside the
// window glides on with the drag's momentum, which decays on the unscaled clock.
// contentPivot names the content's edge that lines up with the window's at ResetPosition
// (TopLeft: its top left corner). Drags reach it from the objects below through DragScrollView.
// The scroll bars show the scrolled share; moving a bar scrolls the view, except while the
// view itself sets the bars (the feedback guard).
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
    // How fast the momentum of a released drag dies away (per second, exponential).
    float momentumDecay = 9.0f;
    // Units the content moves per wheel notch.
    float scrollWheelFactor = 50.0f;
    engine::Ref<ProgressBar> horizontalScrollBar;
    engine::Ref<ProgressBar> verticalScrollBar;

    engine::OwnedFunction<void()> onDragStarted;
    engine::OwnedFunction<void()> onDragFinished;
    engine::OwnedFunction<void()> onStoppedMoving;

    template <class Self = ScrollView>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("movement", &Self::movement), engine::F("dragEffect", &Self::dragEffect),
                                 engine::F("restrictWithinPanel", &Self::restrictWithinPanel),
                                 engine::F("disableDragIfFits", &Self::disableDragIfFits),
                                 engine::F("contentPivot", &Self::contentPivot),
                                 engine::F("springStrength", &Self::springStrength),
                                 engine::F("momentumDecay", &Self::momentumDecay),
                                 engine::F("scrollWheelFactor", &Self::scrollWheelFactor),
                                 engine::F("horizontalScrollBar", &Self::horizontalScrollBar),
                                 engine::F("verticalScrollBar", &Self::verticalScrollBar));
    }

    Panel* panel() const;
    // The box around the content's widgets, in the panel's space.
    std::optional<engine::Bounds> bounds() const;
    bool canMoveHorizontally() const { return movement != Movement::Vertical; }
    bool canMoveVertically() const { return movement != Movement::Horizontal; }
    // Whether the content is larger than the window along an axis the view moves on.
    bool shouldMoveHorizontally() const;
    bool shouldMoveVertically() const;
    bool shouldMove() const { return shouldMoveHorizontally() || shouldMoveVertically(); }
    bool isDragging() const { return dragging_; }
    bool isPressed() const { return pressed_; }
    bool isSpringing() const;
    engine::Vector3 currentMomentum() const { return momentum_; }

    // Touch scrolling on or off: while off, presses and drags are ignored.
    bool isScroll() const { return m_isScroll; }
    void SetIsScroll(bool on) { m_isScroll = on; }

    // Moves the content by an offset in the panel's parent space (the window stays).
    void MoveRelative(const engine::Vector3& offset);
    // Brings the content back inside the window: at once, or by a spring. True when it was
    // outside (on an axis the view moves along).
    bool RestrictWithinBounds(bool instant);
    bool RestrictWithinBounds(bool instant, bool horizontal, bool vertical);
    // Shows the part of the content at x, y (0..1): 0 shows its left and top edges, 1 its
    // right and bottom ones; with updateScrollbars the bars follow.
    void SetDragAmount(float x, float y, bool updateScrollbars = false);
    // Lines the content's contentPivot edge up with the window's, at once.
    void ResetPosition();
    // Stops every movement and goes to the start given by the content pivot, also while the
    // view is inactive.
    void ResetPos();
    // The content's bounds are to be measured again (the should-move flag is re-evaluated).
    void InvalidateBounds() { shouldMoveCached_.reset(); }
    void DisableSpring();
    void ZeroMomentum() { momentum_ = {0, 0, 0}; }
    // Sets the bars from the content's place; with recalculateBounds the should-move flag is
    // evaluated again. The feedback guard is raised meanwhile.
    virtual void UpdateScrollbars(bool recalculateBounds);
    // The cached should-move flag (as found at the last press or bounds update).
    virtual bool IsMoveAble();

    virtual void Press(bool pressed);
    // A drag of the pointer by this many screen pixels.
    virtual void Drag(engine::Vector2 screenDelta);
    // A wheel turn: moves along the view's axis (vertical first).
    void Scroll(float delta);
    // A two-finger pan by this many screen pixels: the same as a drag, without a press.
    void Pan(engine::Vector2 screenDelta);

    // Page-move requests; views that page implement them.
    virtual void OnMoveScroll(bool /*isNext*/) {}
    virtual void OnMoveScroll(int /*index*/) {}
    virtual void OnMoveScroll(int /*index*/, bool /*isForce*/) {}

    void Awake() override;
    void Start() override;
    void Update() override;

protected:
    // The last step of the creation step, for derived views.
    virtual void OnAwaken() {}
    // Whether the bars are being set by the view (their change must not move it).
    bool ignoreScrollBarFeedback() const { return ignoreCallbacks_; }
    struct FeedbackGuard {
        ScrollView& view;
        bool was;
        explicit FeedbackGuard(ScrollView& v) : view(v), was(v.ignoreCallbacks_) { v.ignoreCallbacks_ = true; }
        ~FeedbackGuard() { view.ignoreCallbacks_ = was; }
    };
    // The move a screen delta gives on the axes the view moves along, in the parent's space.
    engine::Vector3 DragOffset(engine::Vector2 screenDelta) const;

private:
    std::optional<engine::Vector3> ConstrainOffset() const;
    void MoveTo(const engine::Vector3& localPosition);
    void OnScrollBarChanged();

    bool m_isScroll = true;
    bool pressed_ = false;
    bool dragging_ = false;
    bool ignoreCallbacks_ = false;
    std::optional<bool> shouldMoveCached_;
    engine::Vector3 momentum_{0, 0, 0};
};

}  // namespace widgets

WIDGETS_ENUM_CODEC(widgets::ScrollView::Movement, "Horizontal", "Vertical", "Unrestricted");
WIDGETS_ENUM_CODEC(widgets::ScrollView::DragEffect, "None", "Momentum", "MomentumAndSpring");
