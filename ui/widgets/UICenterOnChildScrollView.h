#pragma once
#include "platform/engine/Ref.h"
#include "platform/widgets/CenterOnChild.h"
#include "platform/widgets/ScrollView.h"
#include "ui/widgets/PageList.h"

// A scroll view that follows the finger and pages through its centre-on-child component on
// request. A page-move request switches touch scrolling off; it comes back on when one of the
// component's centring movements ends.
class UICenterOnChildScrollView : public widgets::ScrollView {
public:
    engine::Ref<widgets::CenterOnChild> m_CenterOnChild;

    template <class Self = UICenterOnChildScrollView>
    static constexpr auto Fields() {
        return engine::FieldList(widgets::ScrollView::Fields<Self>(),
                                 engine::F("m_CenterOnChild", &Self::m_CenterOnChild));
    }

    engine::GameObject* CenteredObject() const { return m_CenterOnChild ? m_CenterOnChild->centeredObject() : nullptr; }
    void OnMoveScroll(bool isNext) override;
    void OnMoveScroll(int index, bool isForce) override;
    void CenterOn(bool isNext);
    void OnIndexMoveScroll(int index, bool isForce);
    int GetValidIndex(int index) const { return m_childList.GetValidIndex(index); }

private:
    PageList m_childList;
};
