#pragma once
#include <cstdint>
#include <vector>

#include "core/singletons/MonoBehaviourObject.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/OwnedFunction.h"
#include "platform/engine/Ref.h"

// A button that shows one set of objects while on, another while off and a third while
// locked. A click reports (this toggle, true) to its callback (its group) without changing
// the state; the group switches it. Locked, it ignores clicks and switches.
class UIObjectToggle : public MonoBehaviourObject {
public:
    using Callback = engine::OwnedFunction<void(UIObjectToggle* toggle, bool isSeneMsg)>;

    int m_ToggleIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> m_listOnObjects;
    std::vector<engine::Ref<engine::GameObject>> m_listOffObjects;
    std::vector<engine::Ref<engine::GameObject>> m_listLockObjects;
    bool m_isLock = false;
    bool m_isToggle = false;
    bool m_isToggleSelectIgnore = false;
    Callback m_Callback;

    template <class Self = UIObjectToggle>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("m_ToggleIndex", &Self::m_ToggleIndex),
                                 engine::F("m_listOnObjects", &Self::m_listOnObjects),
                                 engine::F("m_listOffObjects", &Self::m_listOffObjects),
                                 engine::F("m_listLockObjects", &Self::m_listLockObjects),
                                 engine::F("m_isLock", &Self::m_isLock),
                                 engine::F("m_isToggle", &Self::m_isToggle),
                                 engine::F("m_isToggleSelectIgnore", &Self::m_isToggleSelectIgnore));
    }

    int ToggleIndex() const { return m_ToggleIndex; }
    bool isToggle() const { return m_isToggle; }
    bool isLock() const { return m_isLock; }

    void Awake() override;
    virtual void OnAwake() {}
    virtual void SetToggleSelectIgnore(bool isIgnore) { m_isToggleSelectIgnore = isIgnore; }
    virtual void SetLockToggle(bool isLock);
    // Screen data for the toggle; the base ignores it.
    virtual void SetData(const std::vector<int64_t>& /*arg*/) {}
    void SetCallBack(Callback callback) { m_Callback = std::move(callback); }
    virtual void OnToggle(bool isToggle);
    void OnClickFunction(engine::GameObject* go);
};

// A stage tab: a toggle of its own class, with nothing added.
class UIObjectToggle_Stage : public UIObjectToggle {};
