#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace engine {

// Position, rotation and scale of a scene object relative to its parent, and the way to
// walk and change the hierarchy. Every scene object has exactly one, made with it.
class Transform final : public Component {
public:
    Transform* parent() const { return parent_; }
    // Moves this object under `parent` (nullptr: a root of its scene). With
    // worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;

    int childCount() const;
    Transform* GetChild(int index) const;
    // A descendant by path of child names joined by "/", or nullptr.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform& ancestor) const;

    // Setting a local value to the one it holds, bit for bit, changes nothing (worldVersion
    // stays).
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        if (SameBits(p, localPosition_)) return;
        localPosition_ = p;
        MarkPositionDirty();
    }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        if (SameBits(q, localRotation_)) return;
        localRotation_ = q;
        MarkWorldDirty();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        if (SameBits(s, localScale_)) return;
        localScale_ = s;
        MarkWorldDirty();
    }

    // The world values are kept and recomputed only after a local value of this transform or
    // of a parent changed, or the object moved in the hierarchy.
    Vector3 position() const { return Cached().position; }
    void SetPosition(const Vector3& p);
    Quaternion rotation() const { return Cached().rotation; }
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    // The product of the local scales up to the root.
    Vector3 lossyScale() const { return Cached().lossyScale; }

    // Moves on whenever the world position, rotation or scale may have changed since it was
    // last read: a local value of this transform or of a parent was set, or it moved in the
    // hierarchy. The values come from one counter and never repeat within a process, so equal
    // readings (of any transforms) mean the same transform with the same world values: one
    // compare tells a cache worked out from a transform's place whether it still holds.
    uint64_t worldVersion() const {
        Cached();
        return worldVersion_;
    }
    // The same answer as worldVersion() == version for a version worldVersion() handed out,
    // without bringing the world values up to date: any change since then drew a new version.
    bool HasWorldVersion(uint64_t version) const { return worldVersion_ == version; }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

    // Marks the world values of this transform and its descendants as out of date (a parent
    // that is out of date has only out-of-date descendants, so the walk stops there).
    void MarkWorldDirty();

private:
    friend class GameObject;
    // The same for the world positions alone: a moved transform turns and scales nothing.
    void MarkPositionDirty();
    [[gnu::noinline]] void MarkChildrenPositionDirty();
    struct WorldValues {
        Vector3 position{0, 0, 0};
        Quaternion rotation = Quaternion::identity();
        Vector3 lossyScale{1, 1, 1};
        bool unrotated = true;  // rotation is exactly the identity: points need no turning
        bool unscaled = true;   // lossyScale is exactly (1, 1, 1): points need no dividing
    };
    static uint64_t NextVersion() { return ++versions_; }
    const WorldValues& Cached() const {
        if (positionDirty_) Recompute();
        return world_;
    }
    void Recompute() const;

    // Out of date: the world position (positionDirty_), and the world rotation and scale with
    // it (orientationDirty_, which implies positionDirty_). A transform whose flag is set has
    // that flag set on every descendant too. Next to the component's own fields, so that the
    // walks along the hierarchy mostly read a single cache line of each transform.
    mutable bool positionDirty_ = true;
    mutable bool orientationDirty_ = true;
    // Every child's world position is out of date, so marking this one's needs no look at them.
    mutable bool childrenDirty_ = false;
    // The parent object's transform and the child objects' transforms (in no particular
    // order), kept by GameObject::LinkParent.
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_{1, 1, 1};
    mutable WorldValues world_;
    // Drawn anew each time the world position goes out of date (see worldVersion). Only a
    // transform whose values are up to date hands out its version, so a later change, which
    // marks it out of date, always draws a new one.
    uint64_t worldVersion_ = NextVersion();
    static inline uint64_t versions_ = 0;
};

}  // namespace engine
