#pragma once
#include "flow/PhaseBase.h"

// The phase that loads the current stage behind the loading panel: it fills the stage order
// from the stage table, picks the stored stage ("StageIndex"; the first key when absent or
// unknown, stored) and changes to Main once the stage reports that it is loaded.
class PhaseReady : public PhaseBase {
public:
    static constexpr const char* StageIndexKey = "StageIndex";

    void Update() override;
    bool isStageLoaded() const { return m_isStageLoaded; }

protected:
    void OnEnter() override;

private:
    bool m_isStageLoaded = false;
};
