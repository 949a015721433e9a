#pragma once
#include "platform/engine/Animation.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "ui/framework/UIPopupPanel.h"

// The invitation to a new stage, shown after a stage change: play pauses while its animation
// runs; then the main screen and the building panel are shown, play resumes and the invitation
// closes at once (the main phase watches for that).
class PanelPopupNewCampInvitation : public UIPopupPanel {
public:
    engine::Ref<engine::Animation> m_animation;

    static constexpr auto Fields() {
        return engine::FieldList(UIPopupPanel::Fields(),
                                 engine::F("m_animation", &PanelPopupNewCampInvitation::m_animation));
    }

protected:
    void OnIn(bool isFirstCall) override;

private:
    engine::Routine WaitAnimation();
    engine::Coroutine m_routine;
};
