#pragma once
#include "platform/engine/Animation.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "ui/framework/UIPopupPanel.h"

// The greeting in a newly reached stage (or, opened with is_last, the notice that the last
// stage is finished, with a survey link). Play pauses while it is up; its close button or the
// back key plays "PopupClose" with the clear effect over it, then the main screen and the
// building panel come back, play resumes and the invitation closes.
class PanelPopupNewCampInvitation : public UIPopupPanel {
public:
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::Animation> animation;
    engine::Ref<widgets::Label> labelButton;
    engine::Ref<widgets::Label> labelTitle;
    engine::Ref<widgets::Label> desc;
    bool is_last = false;

    template <class P = PanelPopupNewCampInvitation>
    static constexpr auto Fields() {
        return engine::FieldList(UIPopupPanel::Fields<P>(), engine::F("closeButton", &P::closeButton),
                                 engine::F("animation", &P::animation), engine::F("labelButton", &P::labelButton),
                                 engine::F("labelTitle", &P::labelTitle), engine::F("desc", &P::desc));
    }

    void Awake() override;
    void OnBackButton() override;
    void SetDesc();

protected:
    void OnIn(bool isFirstCall) override;
    void OnOut(bool isCloseAll) override;

private:
    engine::Routine CheckAnimPlay();
    engine::Coroutine checkAnimPlayCoroutine;
};
