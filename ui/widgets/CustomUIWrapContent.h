#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/OwnedFunction.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/OwnedHandlers.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"

// A recycling list on the content object of a scroll view: its children with a collider form
// a small pool of items laid out in a line or a grid along the scroll axis. While the view
// scrolls, an item that leaves the view at one end moves to the other end and is handed to
// the screen (onInitializeItem) with the data index of its new place, so a list of maxIndex
// entries (or an endless one in loop mode) is shown with a handful of objects.
//
// An item's data index comes from its position (GetRealIndex); its name is set to that index
// as text each time it is filled. Positions are in the list's own space, sizes in its units.
class CustomUIWrapContent : public engine::Behaviour {
public:
    enum class WrapContentMoveTypes { Center = 0, LeftorTop = 1, RightorBottom = 2 };
    using OnInitializeItem = engine::OwnedFunction<void(engine::GameObject* go, int wrapIndex, int realIndex)>;

    // After each wrap pass caused by a scroll movement.
    engine::OwnedFunction<void()> onMoveItem;
    int itemSize = 100;
    int minIndex = 0;
    int maxIndex = 0;
    OnInitializeItem onInitializeItem;
    // At the end of every wrap pass; handlers belong to their owner component.
    widgets::OwnedHandlers<> onWrappedContent;
    bool IsLoop = false;
    int columnLimit = 0;
    int otherItemSize = 0;

    template <class Self = CustomUIWrapContent>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("itemSize", &Self::itemSize),
                                 engine::F("minIndex", &Self::minIndex),
                                 engine::F("maxIndex", &Self::maxIndex),
                                 engine::F("IsLoop", &Self::IsLoop),
                                 engine::F("columnLimit", &Self::columnLimit),
                                 engine::F("otherItemSize", &Self::otherItemSize));
    }

    void Awake() override;
    void Start() override;

    // One-time set-up; nothing once the panel is known. Without is_first only the pool is
    // collected (no sorting, no layout).
    void Awaken(bool is_first);
    // Handler of the panel's clip-move event.
    virtual void OnMove(widgets::Panel* panel);
    // One wrap pass: items beyond half the pool's extent from the view centre move by the
    // pool's span to the other side, when their new index is allowed.
    void WrapContent();
    void SortBasedOnScrollMovement();
    bool CacheScrollView();
    // Lays the pool out in list order from a data index (single line; a grid always starts
    // at 0).
    void ResetChildPositions(int targetStartIndex);
    int GetRealIndex(const engine::Vector3& pos) const;
    bool CheckItem(engine::Transform& t, const engine::Vector3& nextPos, bool& isUpdateItem);
    virtual void UpdateItem(bool isUpdate, engine::Transform& item, int wrapIndex);
    // Changes the item count keeping the scroll place.
    void RefreshContents(int max_count);
    engine::GameObject* SetCenter(int max_count, int data_index, bool reset);
    // Puts the view back at rest and rebuilds the pool around its centre, where an item shows
    // data_index: the one answered (in a line, the item at list position n / 2 rounded up).
    engine::GameObject* SetCenter(int data_index, bool reset);
    void SetLoop(bool is_loop) { IsLoop = is_loop; }
    bool IsInIndexRange(int index) const { return IsLoop || (minIndex <= index && index < maxIndex); }
    void UpdateItemForRefresh();
    void HideChildItem();
    // The managed item nearest the view centre; nothing for an empty pool.
    engine::GameObject* GetCenterItem() const;
    // Edge tests of horizontal views (false for vertical ones).
    bool IsScrollStarted() const;
    bool IsScrollCompleted() const;
    void CalcAnchorPos();

    // --- scrolling to an index -----------------------------------------------------------
    // Lays the list out anew for max_count items, then brings move_index into view, by a
    // spring or by stepping the view; `callback` when done. Nothing moves and no callback
    // comes while the list's object is inactive.
    void ResetContents(int max_count, int move_index, WrapContentMoveTypes type, std::function<void()> callback,
                       bool isSpring, float strength, float scroll_delay);
    // Puts the scroll view back to its rest position and start.
    void ResetPosition();
    void StartScrollMoveSpring(int center_index, WrapContentMoveTypes type, std::function<void()> callback,
                               float strength, float scroll_delay);
    // Steps the view to a row or item at once (a half screen or one pool span at a time).
    void WrapContentMove(int realIndex, int MaxCount, WrapContentMoveTypes type);

    // State for tests and screens.
    const std::vector<engine::Ref<engine::Transform>>& children() const { return mChildren; }
    widgets::Panel* panel() const { return mPanel.get(); }
    widgets::ScrollView* scrollView() const { return mScroll.get(); }
    bool isHorizontal() const { return mHorizontal; }
    int centerIndex() const { return mCenterIndex; }
    engine::Vector3 defaultPos() const { return mDefaultPos; }
    // The number of rows of data (grid) or of items (line).
    int dataRowCount() const;
    // The top edge of the whole list (every entry, not only the pooled items) of a vertical
    // list, in the local space of `space`: it stays put while the pool wraps and moves with
    // the content as it scrolls.
    float ListTopIn(const engine::Transform& space) const;

private:
    bool isGrid() const { return columnLimit >= 2; }
    // +1 when items run towards positive coordinates along the axis, -1 under reverse pivots.
    int AxisSign() const;
    // The place along the axis (item of a line, row of a grid) of an entry, counted from the
    // list's origin towards its end, and the coordinate of a place.
    int StepOfEntry(int index) const;
    float AxisPositionOfStep(int step) const;
    // The view's centre along the axis, in the list's own space.
    float ViewCentreOnAxis() const;
    int poolRows() const;
    bool IsManaged(const engine::Transform& t) const;
    void CollectChildren(bool activate);
    engine::Vector2 viewSizeAlongAxis() const;
    void SendItemCount(int count);
    engine::Routine DelayedAnchors();
    engine::Routine ScrollModifier(int move_index, WrapContentMoveTypes type, std::function<void()> callback,
                                   bool isSpring, float strength, float scroll_delay);
    engine::Routine ScrollToMoveSpring(int center_index, WrapContentMoveTypes type, float strength,
                                       std::function<void()> callback, float scroll_delay);
    engine::Routine ScrollToMove(int center_index, std::function<void()> callback, WrapContentMoveTypes type,
                                 engine::Vector3 oriPos);

    engine::Ref<engine::Transform> mTrans;
    engine::Ref<widgets::Panel> mPanel;
    engine::Ref<widgets::ScrollView> mScroll;
    bool mHorizontal = false;
    bool mFirstTime = true;
    std::vector<engine::Ref<engine::Transform>> mChildren;
    engine::Ref<engine::Transform> mTransWrapContent;
    int mCenterIndex = -1;
    // What SetCenter adds to the index of every place (a whole number of rows in a grid),
    // until the pool is laid out from index 0 again.
    int mCenterBase = 0;
    float mAddOffsetValue = 0;
    float mColumnLimitedHalfSize = 0;
    engine::Vector3 mDefaultPos{0, 0, 0};
    engine::Vector2 mDefaultOffset{0, 0};
    engine::Vector3 mOriPos{0, 0, 0};
    engine::Coroutine m_ScrollMoveCoroutine;
    engine::Coroutine m_ScrollModifier;
};

WIDGETS_ENUM_CODEC(CustomUIWrapContent::WrapContentMoveTypes, "Center", "LeftorTop", "RightorBottom");
