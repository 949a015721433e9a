#pragma once
#include "platform/engine/Ref.h"
#include "platform/widgets/ScrollView.h"
#include "ui/widgets/CustomUIWrapContent.h"
#include "ui/widgets/ItemCountReceiver.h"

// A scroll view whose vertical bar follows the item count of the recycling list it shows
// (every entry, not the few pooled objects): the bar's value is how far the window's top has
// come down the whole length, its size the share of that length in view (shorter while
// over-scrolled).
class CustomScrollView : public widgets::ScrollView, public ItemCountReceiver {
public:
    engine::Ref<CustomUIWrapContent> targetWrapContent;

    template <class Self = CustomScrollView>
    static constexpr auto Fields() {
        return engine::FieldList(widgets::ScrollView::Fields<Self>(),
                                 engine::F("targetWrapContent", &Self::targetWrapContent));
    }

    void OnUpdateItemCount(int count) override;
    void UpdateScrollbars(bool recalculateBounds) override;
    // view_min and view_max are the window's bottom and top measured from the content's top.
    void UpdateScrollBarPos(float view_min, float view_max, float view_size);

    float maxSize() const { return m_maxSize; }

protected:
    void OnAwaken() override;

private:
    int m_itemSize = 0;
    float m_maxSize = 0;
};
