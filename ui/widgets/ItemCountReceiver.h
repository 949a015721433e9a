#pragma once

// What a component on a scroll view's object implements to hear the item count of the
// recycling list shown in that view ("OnUpdateItemCount"); a view without one ignores it.
class ItemCountReceiver {
public:
    virtual ~ItemCountReceiver() = default;
    virtual void OnUpdateItemCount(int count) = 0;
};
