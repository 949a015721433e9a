/*
 * Ties a tooltip's visibility to a coroutine: SetActive(true) starts the routine, which ends by
 * calling SetActive(false).
 */
#pragma once
#include <string_view>

#include "core/singletons/MonoBehaviourObject.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/widgets/Label.h"

// A tooltip that, when shown, plays its object's default animation clip, stays m_ActiveTime
// seconds (scaled) after it and hides itself.
class UIToolTipAnimation : public MonoBehaviourObject {
public:
    // Zero or less skips the wait, so the tooltip hides once its clip has ended.
    float m_ActiveTime = 2.0f;
    // May be left empty; the routine then looks it up itself.
    engine::Ref<engine::Animation> m_Animation;
    engine::Ref<widgets::Label> m_labelTitle;
    engine::Ref<widgets::Label> m_labelMsg;

    template <class Self = UIToolTipAnimation>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("m_ActiveTime", &Self::m_ActiveTime),
                                 engine::F("m_Animation", &Self::m_Animation),
                                 engine::F("m_labelTitle", &Self::m_labelTitle),
                                 engine::F("m_labelMsg", &Self::m_labelMsg));
    }

    void SetActive(bool state) override;
    // Changes the texts without showing the tooltip.
    void SetToolTipMsg(std::string_view msg, std::string_view title);
    void StartActiveCoroutine();

private:
    engine::Routine StartActiveOff();
};
