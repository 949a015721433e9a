/*
 * Merges the world corners of the widgets under one object into a single box, measured in another
 * object's space.
 */
#include "platform/widgets/WidgetBounds.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Widget.h"

namespace widgets {

std::optional<engine::Bounds> RelativeWidgetBounds(const engine::Transform& relativeTo, const engine::Transform& content) {
    return RelativeWidgetBounds(relativeTo, content, false);
}

std::optional<engine::Bounds> RelativeWidgetBounds(const engine::Transform& relativeTo, const engine::Transform& content,
                                                   bool considerInactive) {
    std::optional<engine::Bounds> bounds;
    for (const Widget* w : content.gameObject().GetComponentsInChildren<Widget>(considerInactive)) {
        // The search argument concerns inactive objects; a disabled widget on an active object is
        // dropped here.
        if (!considerInactive && !w->enabled()) continue;
        for (const engine::Vector3& corner : w->worldCorners()) {
            const engine::Vector3 p = relativeTo.InverseTransformPoint(corner);
            // The first corner starts a zero-size box, so the origin is not included unless a
            // widget reaches it.
            if (!bounds) bounds = engine::Bounds(p, {0, 0, 0});
            else bounds->Encapsulate(p);
        }
    }
    return bounds;
}

}  // namespace widgets
