#pragma once
#include "platform/widgets/Label.h"
#include "ui/widgets/UIObjectToggle.h"

// A toggle with a badge for new entries: SetData({count}) shows the badge while the count is
// above 0 and writes the count on its label.
class UINewObjectToggle : public UIObjectToggle {
public:
    engine::Ref<engine::GameObject> m_objNew;
    engine::Ref<widgets::Label> m_labelNewCount;

    template <class Self = UINewObjectToggle>
    static constexpr auto Fields() {
        return engine::FieldList(UIObjectToggle::Fields<Self>(), engine::F("m_objNew", &Self::m_objNew),
                                 engine::F("m_labelNewCount", &Self::m_labelNewCount));
    }

    void SetData(const std::vector<int64_t>& arg) override;
};
