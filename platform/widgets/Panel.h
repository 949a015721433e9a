#pragma once
#include <array>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/widgets/AnchoredRect.h"
#include "platform/widgets/OwnedHandlers.h"
#include "platform/widgets/PanelAbove.h"

namespace widgets {

// Draws the widgets below it (up to the next panel) as one layer. Panels are ordered by
// depth: a higher depth is drawn later, on top, and wins touches over lower ones. A clipping
// panel shows, and lets touches reach, only what lies inside its clip region.
class Panel : public AnchoredRect {
public:
    enum class Clipping { None, Clip, SoftClip };

    int depth = 0;
    float alpha = 1.0f;
    Clipping clipping = Clipping::None;
    // The clip region in the panel's own space: centre x, centre y, width, height.
    engine::Vector4 baseClipRegion{0, 0, 300, 200};
    // Shifts the clip region; a scroll view moves the panel and shifts it back by this.
    engine::Vector2 clipOffset{0, 0};
    // Width of the faded border of a soft clip; it does not take touches.
    engine::Vector2 clipSoftness{4, 4};

    template <class Self = Panel>
    static constexpr auto Fields() {
        return engine::FieldList(AnchoredRect::Fields<Self>(), engine::F("depth", &Self::depth),
                                 engine::F("alpha", &Self::alpha), engine::F("clipping", &Self::clipping),
                                 engine::F("baseClipRegion", &Self::baseClipRegion),
                                 engine::F("clipOffset", &Self::clipOffset),
                                 engine::F("clipSoftness", &Self::clipSoftness));
    }

    // Raised after every change of the clip offset made through SetClipOffset (scrolling,
    // springs, centring), with this panel.
    OwnedHandlers<Panel*> onClipMove;

    void SetDepth(int value) { depth = value; }
    void SetClipOffset(engine::Vector2 offset);
    // The part of the clip region that shows content (the soft border left out), in the
    // panel's space: min and max corners. Without clipping, the view (see localCorners).
    struct Window {
        engine::Vector2 min, max;
    };
    Window viewWindow() const;
    // The shift, in the panel's space, that brings the box [min, max] inside the view window;
    // a box larger than the window keeps covering it.
    engine::Vector2 CalculateConstrainOffset(engine::Vector2 min, engine::Vector2 max) const;
    // Moves `target` so that its widgets lie inside the view window, at once. True when it moved.
    bool ConstrainTargetToBounds(engine::Transform& target);
    // This panel's alpha times that of every panel above it.
    float finalAlpha() const;
    bool hasClipping() const { return clipping != Clipping::None; }
    // The clip region with the offset applied (centre x, centre y, width, height).
    engine::Vector4 finalClipRegion() const;
    // The nearest panel above this one, or nullptr.
    Panel* parentPanel() const;
    // Whether a world point lies inside the clip region of this panel and of every panel
    // above it (always true without clipping).
    bool IsVisible(const engine::Vector3& world) const;

    // The clip region's corners; without clipping, the view of the camera above the panel
    // (or a zero rectangle without one).
    std::array<engine::Vector3, 4> localCorners() const override;

protected:
    void ApplyAnchoredEdges(float left, float bottom, float right, float top) override;

private:
    PanelAbove parentPanel_;
};

}  // namespace widgets

WIDGETS_ENUM_CODEC(widgets::Panel::Clipping, "None", "Clip", "SoftClip");
