#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/OwnedFunction.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "ui/widgets/UIObjectToggle.h"

// A radio group of object toggles: choosing one switches it on and every other active one
// off, and tells the screen (with isSeneMsg) which one was chosen. Toggles of inactive
// objects keep their state; missing entries are skipped.
class UIObjectToggleController : public engine::Behaviour {
public:
    std::vector<engine::Ref<UIObjectToggle>> m_listToggles;
    engine::OwnedFunction<void(UIObjectToggle*)> m_Callback;

    template <class Self = UIObjectToggleController>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("m_listToggles", &Self::m_listToggles));
    }

    const std::vector<engine::Ref<UIObjectToggle>>& ListToggles() const { return m_listToggles; }

    void Awake() override;
    // Appends a toggle not yet in the list (without giving it the group's callback).
    void AddToggle(UIObjectToggle* toggle);
    UIObjectToggle* GetToggle(int index) const;
    engine::Vector3 GetPosToggle(int index) const;
    void SetCallback(engine::OwnedFunction<void(UIObjectToggle*)> callback) { m_Callback = std::move(callback); }
    void SetVisibleToggle(bool isVisible, int index);
    void SetSelectIgnore(int index, bool isIgnore);
    void SetLockToggle(int index, bool isLock);
    void SetDataIndex(int index, const std::vector<int64_t>& arg);
    void SetSelectIgnore(bool isIgnore);
    void SetData(const std::vector<int64_t>& arg);
    // toggleID >= 0: chooses by identifier; otherwise the first toggle of the list.
    void ResetToggle(int toggleID, bool isSeneMsg);
    void OnToggleCallback(UIObjectToggle* toggle, bool isSeneMsg);
    void OnToggleCallback(int toggleID, bool isSeneMsg);

private:
    UIObjectToggle* FirstWithIndex(int index) const;
};
