#pragma once
#include "platform/engine/Vector3.h"

namespace engine {
class GameObject;
}

// The tutorial's message popup as the simulation sees it, handed out by
// StageScreens::TutorialPopup() while the popup exists.
class TutorialPopupScreen {
public:
    // Shows message 1, 2 or 3 (type 2 starts a 2 s lead time).
    virtual void SetType(int type) = 0;
    // Attaches the popup to `go` (nothing: the interface root) at that local position.
    virtual void SetPos(engine::GameObject* go, const engine::Vector3& position) = 0;
    // That message type is shown (type 2 only once its lead time has run out).
    virtual bool IsShowTutorial(int type) = 0;
    // Whether the popup is shown; shows it as a popup at the bottom level without sound;
    // closes it at once.
    virtual bool IsShown() = 0;
    virtual void Show() = 0;
    virtual void CloseNow() = 0;

protected:
    ~TutorialPopupScreen() = default;
};

// The tutorial's highlight screen (a window cut around one object), handed out by
// StageScreens::Spotlight().
class TutorialSpotlight {
public:
    // A window of that size around an interface object, moved by the offset.
    virtual void Show2DObj(engine::GameObject& go, float width, float height, float offsetX, float offsetY) = 0;
    // The same around the screen position of a world object.
    virtual void Show3DObj(engine::GameObject& go, float width, float height, float offsetX, float offsetY) = 0;
    // Puts the screen back under the main screen's parent.
    virtual void InitParent() = 0;
    // Whether the screen is shown; closes it at once.
    virtual bool IsShown() = 0;
    virtual void CloseNow() = 0;
    // The screen's own object (the tutorial popup is placed on it).
    virtual engine::GameObject& Object() = 0;

protected:
    ~TutorialSpotlight() = default;
};
