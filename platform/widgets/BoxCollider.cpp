#include "platform/widgets/BoxCollider.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Widget.h"

namespace widgets {

bool BoxCollider::ContainsLocal(const engine::Vector3& local) const {
    if (size.x > 0 && size.y > 0)
        return std::fabs(local.x - center.x) <= size.x * 0.5f && std::fabs(local.y - center.y) <= size.y * 0.5f;
    const Widget* widget = GetComponent<Widget>();
    if (!widget) return false;
    const auto c = widget->localCorners();
    return local.x >= c[0].x && local.x <= c[2].x && local.y >= c[0].y && local.y <= c[2].y;
}

}  // namespace widgets
