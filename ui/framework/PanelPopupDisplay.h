#pragma once
#include <functional>

#include "ui/framework/UIPopupPanel.h"

// A popup panel that can carry one action to run after it has closed.
class PanelPopupDisplay : public UIPopupPanel {
public:
    // Showing the panel forgets the stored action.
    void SetActive(bool state) override;
    void SetEventAfterOut(std::function<void()> callback) { m_actionEventAfterOut = std::move(callback); }
    bool IsExistEventAfterOut() const { return static_cast<bool>(m_actionEventAfterOut); }
    void ExecuteAfterOut();

private:
    std::function<void()> m_actionEventAfterOut;
};
