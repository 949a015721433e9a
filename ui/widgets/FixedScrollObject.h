#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/OwnedFunction.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "ui/widgets/CustomUIWrapContent.h"

// A marker that stays pinned to the edge of a recycling list's view while the row it stands
// for is scrolled out of sight, and hides while the row is in view. It follows one row from
// Activate to Clear, placing itself after every wrap pass of the list; the callback hears
// true when the marker shows and false when it hides.
class FixedScrollObject : public engine::Behaviour {
public:
    enum class VIEW_STATE { HIDE = 0, SHOW_IN_SCROLL_MAX = 1, SHOW_IN_SCROLL_MIN = 2 };

    engine::Ref<CustomUIWrapContent> wrapContent;
    engine::Ref<widgets::ScrollView> scrollView;
    engine::Ref<engine::Transform> transFixxedTarget;
    float offset = 0;

    template <class Self = FixedScrollObject>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("wrapContent", &Self::wrapContent),
                                 engine::F("scrollView", &Self::scrollView),
                                 engine::F("transFixxedTarget", &Self::transFixxedTarget),
                                 engine::F("offset", &Self::offset));
    }

    void Activate(int target_index, std::function<void(bool)> callback);
    void Clear();
    void OnWrapped();
    int targetIndex() const { return m_targetIndex; }

private:
    int m_targetIndex = -1;
    engine::Ref<widgets::Panel> mPanel;
    bool mIsHorizontal = false;
    engine::OwnedFunction<void(bool)> OnCallback;
};
