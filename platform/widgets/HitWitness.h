#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Pivot.h"

namespace widgets {

class UICamera;
class Widget;

// The collider that took a touch in UICamera::AnyHit and the camera it took it for, with
// every value that test read at that screen point. While all of them hold, the collider takes
// a touch there again: a caller asking about one point frame after frame (a world object
// under a button) keeps a witness for it and is answered without a test. Whatever changed,
// the collider is tried first.
class HitWitness {
private:
    friend class UICamera;
    // A panel on the collider's object or above it, nearest first, with what decides its clip.
    struct PanelClip {
        const Panel* panel = nullptr;
        Panel::Clipping clipping = Panel::Clipping::None;
        engine::Vector4 baseClipRegion;
        engine::Vector2 clipOffset, clipSoftness;
    };
    static constexpr size_t MaxPanels = 4;  // a deeper chain proves nothing: the test runs

    engine::Ref<UICamera> camera_;
    uint64_t sequence_ = 0;  // the collider's, which no other collider ever takes
    size_t slot_ = 0;        // its place in the list of active colliders
    bool proven_ = false;    // the values below were all read
    // The values the test read. Objects are held as pointers: while the collider's place, its
    // transform's world version and engine::ComponentIndex::version hold, they are the same.
    uint64_t point_ = 0;  // the bits of the screen point
    uint64_t components_ = 0;
    const Camera* lens_ = nullptr;
    Camera::View view_;
    int receiverMask_ = 0;
    int layer_ = 0;
    uint64_t placedAt_ = 0;
    engine::Vector3 center_, size_;
    const Widget* widget_ = nullptr;  // read for a widget-sized box only
    float width_ = 0, height_ = 0;
    Pivot pivot_ = Pivot::Center;
    std::array<PanelClip, MaxPanels> panels_{};
    size_t panelCount_ = 0;
};

}  // namespace widgets
