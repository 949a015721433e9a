#pragma once
#include <algorithm>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

// A switch several screens turn on and off (for example the "no flying coins" switch that
// full-screen popups set while they cover the counters): it is on while at least one holder
// holds it. Each holder counts once however often it sets it, a release by a non-holder does
// nothing, and a holder that has been destroyed no longer counts.
class SharedFlag {
public:
    void Hold(const engine::Object* holder) {
        if (!engine::IsAlive(holder) || Holds(holder)) return;
        m_holders.emplace_back(const_cast<engine::Object*>(holder));
    }
    void Release(const engine::Object* holder) {
        std::erase_if(m_holders, [holder](const engine::Ref<engine::Object>& h) { return !h || h.get() == holder; });
    }
    // Sets or clears the holder's part, the way a plain switch is written.
    void Set(const engine::Object* holder, bool on) { on ? Hold(holder) : Release(holder); }
    bool Holds(const engine::Object* holder) const {
        return std::any_of(m_holders.begin(), m_holders.end(),
                           [holder](const engine::Ref<engine::Object>& h) { return h && h.get() == holder; });
    }
    int holderCount() const {
        return static_cast<int>(std::count_if(m_holders.begin(), m_holders.end(), [](const auto& h) { return static_cast<bool>(h); }));
    }
    explicit operator bool() const { return holderCount() > 0; }
    void Clear() { m_holders.clear(); }

private:
    std::vector<engine::Ref<engine::Object>> m_holders;
};
