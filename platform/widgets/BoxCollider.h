#pragma once
#include <cstdint>
#include <optional>

#include "platform/engine/Collider.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/PanelAbove.h"

namespace widgets {

// A touch area and a world box: a box in its object's space. A box of zero width or height
// takes the rectangle of the widget on the same object instead (a widget-sized collider).
class BoxCollider : public engine::Collider {
public:
    BoxCollider() : Collider(Tested()) {}
    engine::Vector3 center{0, 0, 0};
    engine::Vector3 size{0, 0, 0};

    template <class Self = BoxCollider>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("center", &Self::center), engine::F("size", &Self::size));
    }

    // The box in the object's own space: its centre and half size. A widget-sized collider
    // is its widget's rectangle, flat at z = 0; nothing without a widget.
    struct LocalBox {
        engine::Vector3 center;
        engine::Vector3 half;
    };
    std::optional<LocalBox> localBox() const;

    // Whether a point of the object's own space lies in the area (z is not tested).
    bool ContainsLocal(const engine::Vector3& local) const;

    // Where the ray meets the object's x-y plane inside the area, in world space (the ray's
    // PlaneHit of the transform, then ContainsLocal of that point); nothing when it misses.
    std::optional<engine::Vector3> AreaHit(const Camera::Ray& ray) const;
    // The root of the collider's tree.
    const engine::Transform& treeRoot() const { return *placement().root; }
    // The nearest panel on the collider's object or above it (active or not), or nullptr.
    Panel* panel() const { return panel_.Of(transform()); }

private:
    // What a hit test asks of the transform beyond its world values, worked out again only
    // after those changed or the object moved in the hierarchy (Transform::worldVersion).
    struct Placement {
        uint64_t version = 0;  // no transform's: versions start at 1
        engine::Vector3 normal;
        const engine::Transform* root = nullptr;
    };
    const Placement& placement() const;
    mutable Placement placement_;
    PanelAbove panel_;
};

}  // namespace widgets
