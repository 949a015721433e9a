#pragma once
#include <functional>
#include <vector>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Texture.h"
#include "ui/framework/UIPopupPanel.h"

// A letter-style intro: the intro clip, the letter coming in, a pause with the letter's
// second part shown, the letter going out; then the new-stage invitation opens and the panel
// goes. Which screen shows it is scene data.
class PanelMapInfo : public UIPopupPanel {
public:
    using OnOutroFinished = std::function<void()>;

    OnOutroFinished onOutroFinished;
    engine::Ref<engine::GameObject> goIntro;
    engine::AnimationClip intro;
    engine::Ref<engine::GameObject> goLetterBox;
    engine::AnimationClip letterIntro;
    engine::AnimationClip letterOutro;
    float waitingTime = 2;
    engine::Ref<engine::GameObject> goAnchorB;
    engine::AnimationClip labelLoop;
    std::vector<engine::Ref<widgets::Label>> labelNames;
    engine::Ref<widgets::Texture> textureCampImage;

    template <class P = PanelMapInfo>
    static constexpr auto Fields() {
        return engine::FieldList(UIPopupPanel::Fields<P>(), engine::F("goIntro", &P::goIntro), engine::F("intro", &P::intro),
                                 engine::F("goLetterBox", &P::goLetterBox), engine::F("letterIntro", &P::letterIntro),
                                 engine::F("letterOutro", &P::letterOutro), engine::F("waitingTime", &P::waitingTime),
                                 engine::F("goAnchorB", &P::goAnchorB), engine::F("labelLoop", &P::labelLoop),
                                 engine::F("labelNames", &P::labelNames),
                                 engine::F("textureCampImage", &P::textureCampImage));
    }

    void Awake() override;
    void StartAnim();
    engine::Routine PlayLetterAnim();
    void SetCamp(int /*campID*/) {}

protected:
    void OnIn(bool isFirstCall) override;

private:
    engine::Coroutine m_routine;
};
