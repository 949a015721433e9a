#pragma once

// The main play screen as the simulation sees it. The screens implement it and hand it out
// through StageScreens::Main() while the screen exists; callers ask again each time rather than
// keeping it.
class MainScreen {
public:
    // Re-reads the boost button's rate and time after a collection bonus changed.
    virtual void UpdateState() = 0;
    // The screen's tutorial pointers for the current step.
    virtual void TutorialRefresh() = 0;

protected:
    ~MainScreen() = default;
};
