/*
 * Walks and changes the scene hierarchy and works out world values lazily. A changed local value
 * marks the transform and its descendants out of date; the next read of a world value makes
 * Recompute refresh the stale ancestors first, then the transform itself. Two flags tell a mere
 * move, which leaves rotation and scale valid, from a change that affects all three. World setters
 * convert to local values through the parent, so they end in the same marking.
 */
#include "platform/engine/Transform.h"

#include <bit>
#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace engine {
namespace {
Vector3 Mul(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Divides axis by axis; a zero divisor gives 0 instead of infinity or NaN, so (2, 3, 4) by (2, 0,
// 4) is (1, 0, 1).
Vector3 Div(const Vector3& a, const Vector3& b) {
    auto safe = [](float n, float d) { return d == 0 ? 0.0f : n / d; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Read before Reparent, because afterwards the world values would follow from the new parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    World::current().Reparent(gameObject(), newParent ? &newParent->gameObject() : nullptr);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Transform* p = parent();
        // Local scale is world scale over the parent's: world scale 2 under a parent of 4 needs
        // 0.5.
        SetLocalScale(p ? Div(worldScale, p->lossyScale()) : worldScale);
    }
}

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject().children();
    // An index out of range gives nullptr. Unlike Find, this applies no destroyed() check.
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[index]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    // For "a/b" the first pass looks for "a" and leaves "b". An empty path returns this transform
    // itself.
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first live child of that name is taken, with no way back: if a second "a" holds the
        // "b", "a/b" is not found.
        for (const auto& child : current->gameObject().children())
            if (!child->destroyed() && child->name() == part) {
                next = &child->transform();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const { return World::current().SiblingIndex(gameObject()); }
void Transform::SetSiblingIndex(int index) { World::current().MoveSibling(gameObject(), index); }
// The huge index stands for the end, so the number of siblings need not be looked up.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

void Transform::MarkWorldDirty() {
    if (orientationDirty_) return;
    // If the position was already stale, a new version was drawn then, and none has been handed
    // out since.
    if (!positionDirty_) worldVersion_ = NextVersion();
    orientationDirty_ = positionDirty_ = true;
    // childrenDirty_ can't cut this walk short: it covers positions only, and a child with a stale
    // position may still have its rotation and scale marked valid.
    for (Transform* child : children_)
        if (!child->orientationDirty_) child->MarkWorldDirty();
    childrenDirty_ = true;
}

void Transform::MarkPositionDirty() {
    if (positionDirty_) return;
    worldVersion_ = NextVersion();
    positionDirty_ = true;
    // The flag saves the walk when a parent is moved and read repeatedly while its children are
    // not read.
    if (!childrenDirty_) MarkChildrenPositionDirty();
}

void Transform::MarkChildrenPositionDirty() {
    for (Transform* child : children_)
        if (!child->positionDirty_) child->MarkPositionDirty();
    childrenDirty_ = true;
}

void Transform::Recompute() const {
    // The same operations, in the same order, as composing the parents on every call did;
    // turning by the identity (exact, but for the sign of a zero) is skipped, and so are the
    // rotation and scale where only positions changed (they would come out the same).
    auto fromParent = [](const Transform& t) {
        // Relies on the parent's world values being up to date already. The local position is
        // scaled, then turned, then shifted by the parent.
        if (const Transform* parent = t.parent_) {
            const WorldValues& up = parent->world_;
            // The parent's TransformPoint of the local position.
            const Vector3 scaled = Mul(up.lossyScale, t.localPosition_);
            const Vector3 turned = up.unrotated ? scaled : up.rotation * scaled;
            t.world_.position = {up.position.x + turned.x, up.position.y + turned.y, up.position.z + turned.z};
            if (t.orientationDirty_) {
                t.world_.rotation = up.unrotated ? t.localRotation_ : up.rotation * t.localRotation_;
                t.world_.lossyScale = Mul(up.lossyScale, t.localScale_);
            }
        } else {
            t.world_.position = t.localPosition_;
            if (t.orientationDirty_) {
                t.world_.rotation = t.localRotation_;
                t.world_.lossyScale = t.localScale_;
            }
        }
        if (t.orientationDirty_) {
            // r == (0, 0, 0, 1) compared as floats (either sign of zero), on the bits.
            const Quaternion& r = t.world_.rotation;
            // The OR of the three bit patterns, less the sign bit, is zero only when x, y and z
            // are all zero.
            const uint32_t xyz =
                std::bit_cast<uint32_t>(r.x) | std::bit_cast<uint32_t>(r.y) | std::bit_cast<uint32_t>(r.z);
            t.world_.unrotated = (xyz & 0x7fffffffu) == 0 && std::bit_cast<uint32_t>(r.w) == 0x3f800000u;
            const Vector3& s = t.world_.lossyScale;
            t.world_.unscaled = std::bit_cast<uint32_t>(s.x) == 0x3f800000u && std::bit_cast<uint32_t>(s.y) == 0x3f800000u &&
                                std::bit_cast<uint32_t>(s.z) == 0x3f800000u;
        }
        t.positionDirty_ = t.orientationDirty_ = false;
        // This child is current again, so the parent's next move must visit its children. Were the
        // flag left set, that move would skip this one and its old position would be served.
        if (t.parent_) t.parent_->childrenDirty_ = false;
    };
    // This transform and its out-of-date ancestors, brought up to date from the top down.
    constexpr int kChain = 32;
    const Transform* chain[kChain];
    int length = 0;
    for (const Transform* t = this;;) {
        chain[length++] = t;
        const Transform* parent = t->parent_;
        // Nothing above an up-to-date parent can be stale, since a stale transform has only stale
        // descendants.
        if (!parent || !parent->positionDirty_) break;
        // With 40 stale levels, the lowest 32 fill the array and the recursive call handles the
        // other 8.
        if (length == kChain) {  // a deeper chain: the part above is brought up to date first
            parent->Recompute();
            break;
        }
        t = parent;
    }
    while (length > 0) fromParent(*chain[--length]);
}

void Transform::SetPosition(const Vector3& world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const Quaternion& world) {
    Transform* p = parent();
    // World rotation is parent times local, so the parent's inverse goes on the left; quaternion
    // products depend on order.
    SetLocalRotation(p ? Quaternion::Inverse(p->rotation()) * world : world);
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    const WorldValues& w = Cached();
    const Vector3 scaled = Mul(w.lossyScale, local);
    const Vector3 p = w.unrotated ? scaled : w.rotation * scaled;
    return {w.position.x + p.x, w.position.y + p.y, w.position.z + p.z};
}

// Undoes TransformPoint in reverse order: shift, turn, scale. With position (10, 0, 0), no
// rotation and scale 2, world (14, 0, 0) becomes (4, 0, 0), then (2, 0, 0). An axis of zero scale
// gives 0.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // As in TransformPoint, an unrotated transform skips the turn (exact, but for the sign of
    // a zero); an unscaled one skips the division by ones (exact).
    const WorldValues& w = Cached();
    const Vector3 d{world.x - w.position.x, world.y - w.position.y, world.z - w.position.z};
    const Vector3 turned = w.unrotated ? d : Quaternion::Inverse(w.rotation) * d;
    return w.unscaled ? turned : Div(turned, w.lossyScale);
}

}  // namespace engine
