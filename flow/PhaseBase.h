#pragma once
#include <cstdint>

#include "core/singletons/MonoBehaviourObject.h"

// Base of every phase: a component on its own scene object, active only while it is the
// current phase. PhaseManager::ChangePhase enters and leaves it.
class PhaseBase : public MonoBehaviourObject {
public:
    void Init() { OnInit(); }
    void Enter() {
        m_isEnter = true;
        ++m_phaseCount;
        OnEnter();
    }
    void Leave() {
        OnLeave();
        m_isEnter = false;
    }

    // Between entering and leaving the phase.
    bool IsEnter() const { return m_isEnter; }
    // How many times the phase has been entered.
    int32_t PhaseCount() const { return m_phaseCount; }

protected:
    virtual void OnInit() {}
    virtual void OnEnter() {}
    virtual void OnLeave() {}

private:
    bool m_isEnter = false;
    int32_t m_phaseCount = 0;
};
