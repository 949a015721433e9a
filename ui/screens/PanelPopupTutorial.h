#pragma once
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Root.h"
#include "simulation/TutorialScreens.h"
#include "ui/framework/UIPopupPanel.h"

// The tutorial's pointer popup: three kinds of hint (child objects), placed next to the object
// it points at. A delayed re-show hides the hints and keeps a touch blocker up meanwhile.
class PanelPopupTutorial : public UIPopupPanel, public TutorialPopupScreen {
public:
    engine::Ref<engine::GameObject> Tutorial1;
    engine::Ref<engine::GameObject> Tutorial2;
    engine::Ref<engine::GameObject> Tutorial3;
    engine::Ref<engine::GameObject> boxCollider;

    template <class Self = PanelPopupTutorial>
    static constexpr auto Fields() {
        return engine::FieldList(UIPopupPanel::Fields<Self>(), engine::F("Tutorial1", &Self::Tutorial1),
                                 engine::F("Tutorial2", &Self::Tutorial2),
                                 engine::F("Tutorial3", &Self::Tutorial3),
                                 engine::F("boxCollider", &Self::boxCollider));
    }

    // Hint `type` (1 to 3) shown, the others hidden; any other type hides all three. Type 2
    // counts as shown only after 2 s.
    void SetType(int type) override;
    // Hides the hints for `delay` seconds, then shows the type selected before again; `type`
    // has no effect.
    void SetType(int type, float delay);
    // Attaches the popup to `go` (nothing: the interface root) at that local position.
    void SetPos(engine::GameObject* go, const engine::Vector3& position) override;
    bool IsShowTutorial(int type) override;
    bool IsShown() override { return _activeSelf() && IsIn(); }
    void Show() override;
    void CloseNow() override { OutNow(false); }

    void Start() override;

protected:
    void OnUpdate() override;

private:
    float _delay = 0;
    int _type = 0;
    int _backType = 0;
    engine::Ref<widgets::Root> uiRoot;
    float _time = 0;
};
