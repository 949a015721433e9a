#pragma once
#include "core/helpers/GameObjectUtility.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// The component of the touch-defence template: the blocker is on while its full-screen
// collider object is active; a loading icon and a black backdrop may show with it.
class UserTouchDefence : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_goCollider;
    engine::Ref<engine::GameObject> m_loadingIcon;
    engine::Ref<engine::GameObject> m_blackBack;
    // The loading icon was last switched on.
    bool m_isVisible = false;

    template <class Self = UserTouchDefence>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("m_goCollider", &Self::m_goCollider),
                                 engine::F("m_loadingIcon", &Self::m_loadingIcon),
                                 engine::F("m_blackBack", &Self::m_blackBack));
    }

    // Collider, loading icon and backdrop off.
    void Init();
    void SetCollider(bool bSW);
    void SetLoadingIcon(bool bSW);
    void SetBlackBack(bool isVisible);
    // Asked every frame while a timeout is set: inline.
    bool IsCollider() const { return GameObjectUtility::IsSafeActive(m_goCollider); }
};
