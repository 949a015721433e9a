#pragma once
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/widgets/CenterOnChild.h"
#include "platform/widgets/ScrollView.h"
#include "ui/widgets/PageList.h"

// A paging scroll view: the content never follows the finger; the first drag event of a press
// turns the view one page (a child of the centre-on-child component's object) forward when it
// goes left and back when it goes right. Programmatic page moves switch touch scrolling off
// until the centring movement ends.
class UIScrollViewSmooth : public widgets::ScrollView {
public:
    engine::Ref<widgets::CenterOnChild> m_centerOnChild;

    template <class Self = UIScrollViewSmooth>
    static constexpr auto Fields() {
        return engine::FieldList(widgets::ScrollView::Fields<Self>(), engine::F("m_centerOnChild", &Self::m_centerOnChild));
    }

    widgets::CenterOnChild* CenterOnChild() const { return m_centerOnChild.get(); }
    engine::GameObject* CenteredObject() const { return m_centerOnChild ? m_centerOnChild->centeredObject() : nullptr; }

    void Press(bool pressed) override;
    void Drag(engine::Vector2 screenDelta) override;
    void CenterOn(bool isNext);
    void OnMoveScroll(bool isNext) override;
    // Pages relative to the centred child.
    void OnMoveScroll(int index, bool isForce) override;
    void OnIndexMoveScroll(int index, bool isForce);
    int GetValidIndex(int index) const;

private:

    int m_dragCount = 0;
    bool pressedSmooth_ = false;
    bool dragStarted_ = false;
    PageList m_childList;
};
