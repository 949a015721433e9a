#pragma once
#include <array>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/AnchorPoint.h"
#include "platform/widgets/EnumCodec.h"

namespace widgets {

// A rectangle in its object's plane (widgets, and panels by their clip region) whose edges may
// be anchored to other rectangles, to a camera's view or to a plain object's position.
class AnchoredRect : public engine::Behaviour {
public:
    enum class AnchorUpdate { OnEnable, OnUpdate };

    AnchorPoint leftAnchor;
    AnchorPoint rightAnchor;
    AnchorPoint bottomAnchor;
    AnchorPoint topAnchor;
    AnchorUpdate updateAnchors = AnchorUpdate::OnEnable;

    template <class Self = AnchoredRect>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("leftAnchor", &Self::leftAnchor),
                                 engine::F("rightAnchor", &Self::rightAnchor),
                                 engine::F("bottomAnchor", &Self::bottomAnchor),
                                 engine::F("topAnchor", &Self::topAnchor),
                                 engine::F("updateAnchors", &Self::updateAnchors));
    }

    // Corners in this object's own space: bottom left, top left, top right, bottom right.
    virtual std::array<engine::Vector3, 4> localCorners() const = 0;
    std::array<engine::Vector3, 4> worldCorners() const;
    engine::Vector3 worldCenter() const;

    bool isAnchored() const { return leftAnchor || rightAnchor || bottomAnchor || topAnchor; }
    // Moves the anchored edges to their targets now.
    void UpdateAnchors();

    // Anchors the rectangle; with `updateAnchors` OnUpdate (read here) it follows its anchors
    // every frame in a routine, so a rectangle anchored only when enabled, nearly every one,
    // takes no part in the frame's Update walk.
    void OnEnable() override;

protected:
    static constexpr const char* FollowAnchorsRoutine = "FollowAnchors";
    engine::Routine FollowAnchors();
    // Edges (left, bottom, right, top) in the parent's space, after anchoring; free edges hold
    // their present values.
    virtual void ApplyAnchoredEdges(float left, float bottom, float right, float top) = 0;
};

}  // namespace widgets

WIDGETS_ENUM_CODEC(widgets::AnchoredRect::AnchorUpdate, "OnEnable", "OnUpdate");
