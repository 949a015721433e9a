#pragma once
#include "platform/engine/Animation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Rigidbody.h"

// The common component base of phases, panels and a few widgets: cached look-ups of the
// components used most often, and a virtual activation. A cache holding a live object answers
// at once; otherwise the look-up runs again and its answer (possibly nothing) is kept. The
// object and its transform need no cache: a component's are fixed, and nothing once destroyed.
class MonoBehaviourObject : public engine::Behaviour {
public:
    engine::GameObject* _gameObject() { return Alive(&gameObject()); }
    engine::Transform* _transform() { return Alive(&transform()); }
    engine::Rigidbody* _rigidbody() { return Cached(m_rigidbody); }
    engine::Collider* _collider() { return Cached(m_collider); }
    engine::Animation* _animation() { return Cached(m_animtaion); }

    engine::Vector3 _position() { return _transform()->position(); }
    void _position(const engine::Vector3& v) { _transform()->SetPosition(v); }
    engine::Vector3 _localPosition() { return _transform()->localPosition(); }
    void _localPosition(const engine::Vector3& v) { _transform()->SetLocalPosition(v); }
    engine::Quaternion _rotation() { return _transform()->rotation(); }
    void _rotation(const engine::Quaternion& q) { _transform()->SetRotation(q); }
    engine::Vector3 _eulerAngles() { return _transform()->eulerAngles(); }
    void _eulerAngles(const engine::Vector3& v) { _transform()->SetEulerAngles(v); }
    engine::Quaternion _locarRotation() { return _transform()->localRotation(); }
    void _locarRotation(const engine::Quaternion& q) { _transform()->SetLocalRotation(q); }
    engine::Vector3 _localEulerAngles() { return _transform()->localEulerAngles(); }
    void _localEulerAngles(const engine::Vector3& v) { _transform()->SetLocalEulerAngles(v); }
    engine::Vector3 _localScale() { return _transform()->localScale(); }
    void _localScale(const engine::Vector3& v) { _transform()->SetLocalScale(v); }

    bool _activeSelf() { return _gameObject()->activeSelf(); }
    bool _activeInHierarchy() { return _gameObject()->activeInHierarchy(); }

    virtual void SetActive(bool state) { _gameObject()->SetActive(state); }

private:
    template <class T>
    static T* Alive(T* object) {
        return engine::IsAlive(object) ? object : nullptr;
    }
    template <class T>
    T* Cached(engine::Ref<T>& cache) {
        if (!cache) cache = GetComponent<T>();
        return cache.get();
    }

    engine::Ref<engine::Rigidbody> m_rigidbody;
    engine::Ref<engine::Collider> m_collider;
    engine::Ref<engine::Animation> m_animtaion;
};
