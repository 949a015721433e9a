/*
 * Shows a long list through a small pool of children: as the view scrolls, an item that leaves one
 * end is set down at the other and filled with another entry. An item's index is worked out from
 * its local position (GetRealIndex), so the layout, the wrap jumps and mCenterBase must keep to
 * the same grid of places. Awaken finds the panel and view, records their rest and listens for
 * clip moves; RefreshContents, SetCenter and ResetContents run it themselves if it has not run.
 * They lay out the pool and call WrapContent with mFirstTime raised, so that unmoved items are
 * filled too.
 */
#include "ui/widgets/CustomUIWrapContent.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/helpers/UtilCoroutine.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/AnchoredRect.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/WidgetBounds.h"
#include "ui/widgets/ItemCountReceiver.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using widgets::Pivot;

namespace {

// Nearest whole number, halves to the even neighbour.
int RoundEven(float v) {
    // Converting a float that is not finite or does not fit an int is undefined, hence this test
    // and the clamp.
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -1e9f, 1e9f)));
}

int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }

bool IsOneOf(Pivot p, std::initializer_list<Pivot> list) { return std::find(list.begin(), list.end(), p) != list.end(); }

// Items run towards negative coordinates under these pivots.
bool IsReverse(Pivot p, bool horizontal) {
    return horizontal ? IsOneOf(p, {Pivot::TopRight, Pivot::Right, Pivot::BottomRight})
                      : IsOneOf(p, {Pivot::TopLeft, Pivot::Top, Pivot::TopRight});
}

// Rows are centred across the axis under these pivots.
bool IsCentred(Pivot p, bool horizontal) {
    return horizontal ? IsOneOf(p, {Pivot::Left, Pivot::Right}) : IsOneOf(p, {Pivot::Top, Pivot::Center, Pivot::Bottom});
}

// a / n rounded down (a itself for n = 0).
int FloorDiv(int a, int n) {
    if (n == 0) return a;
    // Integer division rounds towards zero, so a negative inexact quotient needs one less: -1 / 4
    // gives 0, but the row before row 0 is -1.
    const int q = a / n;
    return (a % n != 0 && (a < 0) != (n < 0)) ? q - 1 : q;
}

}  // namespace

// The list's own resting place; ScrollModifier moves the list away while it is being positioned
// and this is where it returns to.
void CustomUIWrapContent::Awake() { mOriPos = transform().localPosition(); }

void CustomUIWrapContent::Start() { Awaken(true); }

// The collider marks an item of the pool. Children without one are not placed, wrapped or filled.
bool CustomUIWrapContent::IsManaged(const Transform& t) const {
    return t.gameObject().GetComponent<engine::Collider>() != nullptr;
}

int CustomUIWrapContent::poolRows() const {
    const int count = static_cast<int>(mChildren.size());
    return isGrid() ? CeilDiv(count, columnLimit) : count;
}

int CustomUIWrapContent::dataRowCount() const { return isGrid() ? CeilDiv(std::max(maxIndex, 0), columnLimit) : maxIndex; }

// Also false for a view with unrestricted movement, as wrapping needs one axis; the panel and view
// found are stored even then.
bool CustomUIWrapContent::CacheScrollView() {
    mTrans = &transform();
    mPanel = GetComponentInParent<widgets::Panel>();
    mScroll = mPanel ? mPanel->GetComponent<widgets::ScrollView>() : nullptr;
    if (!mScroll) return false;
    mHorizontal = mScroll->movement == widgets::ScrollView::Movement::Horizontal;
    return mScroll->movement != widgets::ScrollView::Movement::Unrestricted;
}

void CustomUIWrapContent::Awaken(bool is_first) {
    // A found panel marks the set-up as done, so Start changes nothing when a refresh came first,
    // and the clip listener is not added twice.
    if (mPanel) return;
    if (!CacheScrollView()) {
        // Second try: a panel directly on the parent object.
        const Transform* parent = transform().parent();
        mPanel = parent ? parent->gameObject().GetComponent<widgets::Panel>() : nullptr;
        mScroll = mPanel ? mPanel->GetComponent<widgets::ScrollView>() : nullptr;
    }
    // Needed by the first pass already (the index of centred grid rows).
    if (columnLimit > 1)
        mColumnLimitedHalfSize = static_cast<float>(otherItemSize) * static_cast<float>(columnLimit - 1) * 0.5f;
    // From Start the pool is laid out at once. Otherwise it is just gathered, since the caller
    // sets the count and does the layout itself.
    if (is_first) {
        SortBasedOnScrollMovement();
        WrapContent();
        mFirstTime = false;
    } else if (mChildren.empty()) {
        const Transform& self = transform();
        for (int i = 0; i < self.childCount(); ++i)
            if (IsManaged(*self.GetChild(i))) mChildren.emplace_back(self.GetChild(i));
    }
    if (!mChildren.empty() && mChildren.front()) mTransWrapContent = mChildren.front()->parent();
    if (mScroll)
        if (widgets::Panel* scrollPanel = mScroll->panel())
            scrollPanel->onClipMove.Add(*this, [this](widgets::Panel* p) { OnMove(p); });
    // The view's rest, which SetCenter, ResetPosition and the spring targets measure from. It is
    // read here, so this has to run before the view is scrolled.
    if (mScroll) mDefaultPos = mScroll->transform().localPosition();
    if (mPanel) mDefaultOffset = mPanel->clipOffset;
    if (mPanel && mPanel->isAnchored()) {
        // Stopped first so that no more than one delayed anchor pass is pending.
        StopCoroutine("CalcAnchorPos");
        StartCoroutine("CalcAnchorPos", DelayedAnchors());
    }
}

engine::Routine CustomUIWrapContent::DelayedAnchors() {
    co_await engine::WaitForSeconds(0.05f);
    CalcAnchorPos();
}

void CustomUIWrapContent::OnMove(widgets::Panel*) {
    // Items are wrapped before the handler runs, so it sees them at their new places.
    WrapContent();
    if (auto handler = onMoveItem) handler();
}

void CustomUIWrapContent::SortBasedOnScrollMovement() {
    if (!CacheScrollView()) return;
    mChildren.clear();
    const Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i)
        if (IsManaged(*self.GetChild(i))) mChildren.emplace_back(self.GetChild(i));
    mTransWrapContent = &transform();
    const bool horizontal = mHorizontal;
    // From left to right, or from top to bottom. The sort is stable because items in one row of a
    // vertical grid share their y, and their order among the children then decides the columns.
    std::stable_sort(mChildren.begin(), mChildren.end(), [horizontal](const auto& a, const auto& b) {
        return horizontal ? a->localPosition().x < b->localPosition().x : a->localPosition().y > b->localPosition().y;
    });
    ResetChildPositions(0);
}

void CustomUIWrapContent::ResetChildPositions(int start) {
    if (!mScroll) return;
    const Pivot pivot = mScroll->contentPivot;
    const bool reverse = IsReverse(pivot, mHorizontal), centred = IsCentred(pivot, mHorizontal);
    const float s = static_cast<float>(itemSize), o = static_cast<float>(otherItemSize);
    // A line puts entry start + i at list position i: with item size 100, mCenterBase 0, start 2
    // and a reversed direction, the items stand at -200, -300, -400. A grid does not use start; it
    // fills rows and columns by list position and leaves the index shift to mCenterBase.
    for (size_t j = 0; j < mChildren.size(); ++j) {
        Transform* t = mChildren[j].get();
        if (!t) continue;
        const int i = static_cast<int>(j);
        Vector3 p{0, 0, 0};
        if (!isGrid()) {
            const float along = s * static_cast<float>(start - mCenterBase + i) * (reverse ? -1.0f : 1.0f);
            (mHorizontal ? p.x : p.y) = along;
        } else {
            const int row = i / columnLimit, col = i % columnLimit;
            // Centred rows lie evenly around 0: 4 columns of 100 have a half size of 150 and stand
            // at -150, -50, 50 and 150.
            const float e = static_cast<float>(col) * o - (centred ? mColumnLimitedHalfSize : 0.0f);
            const float along = static_cast<float>(row) * s * (reverse ? -1.0f : 1.0f);
            if (mHorizontal) p = {along, reverse ? e : -e, 0};
            else p = {e, along, 0};
        }
        t->SetLocalPosition(p);
    }
}

// Reads the entry index back from a place, which lets a wrapped item get its new index just by
// being moved. In a reversed line with item size 100 and mCenterBase 0, y -300 is entry 3. The
// result is not limited to the entries that exist; callers check the range.
int CustomUIWrapContent::GetRealIndex(const Vector3& pos) const {
    if (!mScroll) return 0;
    const Pivot pivot = mScroll->contentPivot;
    const float s = static_cast<float>(itemSize), o = static_cast<float>(otherItemSize);
    const float a = mAddOffsetValue, h = mColumnLimitedHalfSize;
    // Rounding to the nearest step absorbs small float errors, and a size of 0 gives step 0
    // instead of a division by zero.
    auto steps = [](float v, float size) { return size != 0 ? RoundEven(v / size) : 0; };
    if (!isGrid()) {
        const int r = steps((mHorizontal ? pos.x : pos.y) - a, s);
        return (IsReverse(pivot, mHorizontal) ? -r : r) + mCenterBase;
    }
    const int c = columnLimit;
    if (!mHorizontal) {
        const int m = steps(pos.y - a, s);
        const bool middle = IsOneOf(pivot, {Pivot::Top, Pivot::Center, Pivot::Bottom});
        // The column, from the distance across the axis. With 4 columns of 80, rows of 100 and the
        // top left pivot, (160, -200) gives column 2 and m = -2, so the index is 2 + 4 * 2 = 10.
        const int n = std::abs(steps(pos.x - a + (middle ? h : 0.0f), o));
        if (IsOneOf(pivot, {Pivot::TopLeft, Pivot::Top, Pivot::TopRight, Pivot::Center})) return n - c * m + mCenterBase;
        if (IsOneOf(pivot, {Pivot::BottomLeft, Pivot::Bottom, Pivot::BottomRight})) return n + c * m + mCenterBase;
        return 0;
    }
    const int m = steps(pos.x - a, s);
    const bool middle = IsOneOf(pivot, {Pivot::Left, Pivot::Right});
    const int n = std::abs(steps(pos.y - a + (middle ? h : 0.0f), o));
    if (IsOneOf(pivot, {Pivot::TopLeft, Pivot::Left, Pivot::BottomLeft})) return n + c * m + mCenterBase;
    if (IsOneOf(pivot, {Pivot::TopRight, Pivot::Right, Pivot::BottomRight})) return n - c * m + mCenterBase;
    return 0;
}

int CustomUIWrapContent::AxisSign() const {
    return mScroll && IsReverse(mScroll->contentPivot, mHorizontal) ? -1 : 1;
}

int CustomUIWrapContent::StepOfEntry(int index) const {
    // Rounded down so that entries before mCenterBase land in negative rows: entry 3 with base 8
    // and 4 columns is in row -2.
    return isGrid() ? FloorDiv(index - mCenterBase, columnLimit) : index - mCenterBase;
}

float CustomUIWrapContent::AxisPositionOfStep(int step) const {
    return mAddOffsetValue + static_cast<float>(itemSize) * static_cast<float>(step * AxisSign());
}

float CustomUIWrapContent::ViewCentreOnAxis() const {
    // Corners 0 and 2 are opposite, so their midpoint is the centre. They are brought into the
    // list's space to be comparable with the items' local positions. Callers must have mPanel and
    // mTrans set.
    const auto corners = mPanel->worldCorners();
    const Vector3 c0 = mTrans->InverseTransformPoint(corners[0]), c2 = mTrans->InverseTransformPoint(corners[2]);
    return mHorizontal ? c0.x + (c2.x - c0.x) * 0.5f : c0.y + (c2.y - c0.y) * 0.5f;
}

// Worked out from the entry count, not from the pooled items, so it does not jump when they wrap.
// The first and the last entry are both tried because the direction decides which is higher; half
// an item leads from its centre to its edge. An empty list is measured as if it had one entry.
float CustomUIWrapContent::ListTopIn(const Transform& space) const {
    const float first = AxisPositionOfStep(StepOfEntry(0));
    const float last = AxisPositionOfStep(StepOfEntry(std::max(maxIndex - 1, 0)));
    const float top = std::max(first, last) + static_cast<float>(itemSize) * 0.5f;
    return space.InverseTransformPoint(transform().TransformPoint({0, top, 0})).y;
}

bool CustomUIWrapContent::CheckItem(Transform& t, const Vector3& nextPos, bool& isUpdateItem) {
    // A jump to a place outside the index range is refused and the item stays where it is, which
    // stops the wrapping at the ends of the list.
    if (!IsInIndexRange(GetRealIndex(nextPos))) return false;
    t.SetLocalPosition(nextPos);
    isUpdateItem = true;
    return true;
}

void CustomUIWrapContent::WrapContent() {
    if (!mPanel || !mTrans) return;
    // Half the length of the pool. Six rows of 100 give 300 and a span of 600, so an item 320
    // below the centre jumps to 280 above it.
    const float extents = static_cast<float>(itemSize) * 0.5f * static_cast<float>(poolRows());
    const float span = extents * 2.0f;
    const float centre = ViewCentreOnAxis();
    bool allMoved = true;
    for (size_t i = 0; i < mChildren.size(); ++i) {
        Transform* t = mChildren[i].get();
        if (!t) continue;
        const Vector3 pos = t->localPosition();
        const float d = (mHorizontal ? pos.x : pos.y) - centre;
        bool moved = false;
        // An item exactly at the limit stays, so it cannot flip between the two ends. There is one
        // jump per pass, so the view must not move further than the span between two passes.
        if (d < -extents || d > extents) {
            Vector3 next = pos;
            (mHorizontal ? next.x : next.y) += d < -extents ? span : -span;
            CheckItem(*t, next, moved);
        }
        if (moved) {
            UpdateItem(true, *t, static_cast<int>(i));
        } else {
            // An unmoved item is filled again just in a first pass; in other passes this call can
            // merely hide it when its index is out of range.
            UpdateItem(mFirstTime, *t, static_cast<int>(i));
            allMoved = false;
        }
    }
    if (mScroll) {
        // Restricting is switched off when every item jumped in the same pass. The cached bounds
        // are dropped because the items they came from may have moved.
        mScroll->restrictWithinPanel = !allMoved;
        mScroll->InvalidateBounds();
    }
    onWrappedContent();
}

void CustomUIWrapContent::UpdateItem(bool isUpdate, Transform& item, int wrapIndex) {
    const int realIndex = GetRealIndex(item.localPosition());
    GameObject& go = item.gameObject();
    // With IsLoop nothing is hidden here, and the handler gets whatever index the place gives.
    if (!IsLoop && (realIndex < 0 || realIndex >= maxIndex)) {
        if (go.activeSelf()) go.SetActive(false);
        return;
    }
    if (!isUpdate) return;
    if (!go.activeSelf()) go.SetActive(true);
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, realIndex).ptr;
    // The name carries the index: IsScrollStarted and IsScrollCompleted find the first and last
    // entry by it. The buffer of 16 has room for any 32-bit number with its sign.
    go.SetName(std::string_view(text, static_cast<size_t>(end - text)));
    if (auto& handler = onInitializeItem) handler(&go, wrapIndex, realIndex);
}

void CustomUIWrapContent::SendItemCount(int count) {
    if (!mScroll) return;
    // Reaches receivers on the scroll view's own object, such as CustomScrollView, which works out
    // its bar length from the count.
    for (const auto& c : mScroll->gameObject().components())
        if (auto* receiver = dynamic_cast<ItemCountReceiver*>(c.get())) receiver->OnUpdateItemCount(count);
}

void CustomUIWrapContent::CollectChildren(bool activate) {
    mChildren.clear();
    const Transform& self = transform();
    for (int p = 0; p < self.childCount(); ++p) {
        Transform* child = self.GetChild(p);
        if (!IsManaged(*child)) continue;
        // The place among all children is compared, so a child without a collider uses up a number
        // too. With 8 items and 3 entries the first three are taken and the others switched off.
        const bool take = IsLoop || p < maxIndex;
        if (activate || !take) child->gameObject().SetActive(take);
        if (take) mChildren.emplace_back(child);
    }
}

void CustomUIWrapContent::RefreshContents(int max_count) {
    // Fills the list again with a new count while keeping the scroll place where it can. A shorter
    // list slides the pool back, a longer one brings unused children into it, and in the end every
    // item in range is filled again.
    if (!mPanel) Awaken(false);
    maxIndex = max_count;
    mFirstTime = true;
    // A later SetCenter lays the pool out again even for the index centred before.
    mCenterIndex = -1;
    SendItemCount(max_count);
    if (!IsLoop) {
        const Transform& self = transform();
        int lowest = std::numeric_limits<int>::max(), over = 0;
        for (int p = 0; p < self.childCount(); ++p) {
            const Transform* child = self.GetChild(p);
            if (!child->gameObject().activeSelf() || !IsManaged(*child)) continue;
            const int index = GetRealIndex(child->localPosition());
            lowest = std::min(lowest, index);
            // Counts the shown items whose entry no longer exists.
            if (index >= maxIndex) ++over;
        }
        // With no item shown the list starts over from its first entry.
        if (lowest == std::numeric_limits<int>::max()) lowest = 0;
        if (over > 0) {
            // The pool moves back by the number of lost entries: items showing 10 to 15 with a new
            // count of 14 have 2 over, so they start at 8 and show 8 to 13.
            int start = lowest - over;
            // There are fewer entries than items. Showing 0 to 5 with a new count of 4 gives a
            // start of -2, so two items leave the pool and the other four show 0 to 3.
            while (start < 0 && !mChildren.empty()) {
                if (Transform* first = mChildren.front().get()) first->gameObject().SetActive(false);
                mChildren.erase(mChildren.begin());
                ++start;
            }
            ResetChildPositions(start);
            WrapContent();
            mFirstTime = false;
            if (mScroll) mScroll->RestrictWithinBounds(false);
            return;
        }
        // Children left out while the list was short come back, up to the new count, and the pool
        // is laid out again from the lowest entry shown before.
        if (static_cast<int>(mChildren.size()) < self.childCount()) {
            for (int p = 0; p < self.childCount() && p < maxIndex; ++p) {
                Transform* child = self.GetChild(p);
                if (!IsManaged(*child)) continue;
                const bool managed = std::any_of(mChildren.begin(), mChildren.end(),
                                                 [child](const auto& r) { return r.get() == child; });
                if (managed) continue;
                child->gameObject().SetActive(true);
                mChildren.emplace_back(child);
            }
            ResetChildPositions(lowest);
        }
    }
    WrapContent();
    mFirstTime = false;
    if (mScroll) mScroll->RestrictWithinBounds(false);
}

// The count goes in first, as the range checks and the bar length used while centring depend on
// it.
GameObject* CustomUIWrapContent::SetCenter(int max_count, int data_index, bool reset) {
    maxIndex = max_count;
    SendItemCount(max_count);
    return SetCenter(data_index, reset);
}

GameObject* CustomUIWrapContent::SetCenter(int data_index, bool reset) {
    if (!mPanel) Awaken(false);
    CollectChildren(true);
    const int n = static_cast<int>(mChildren.size());
    // The list position meant to show data_index: 3 for a pool of 6, so three items lie before it
    // and two after.
    const int half = (n + 1) / 2;
    // Asked again for the same index without reset, the list keeps its scroll place and is just
    // wrapped.
    if (reset || data_index != mCenterIndex) {
        mCenterIndex = data_index;
        // The view goes back to its rest first: the pool is laid out around its centre there.
        if (mScroll) {
            // Momentum or a running spring would go on moving the view after it has been put back.
            mScroll->ZeroMomentum();
            mScroll->DisableSpring();
            mScroll->transform().SetLocalPosition(mDefaultPos);
        }
        if (mPanel) mPanel->SetClipOffset(mDefaultOffset);
        mFirstTime = true;
        const float s = static_cast<float>(itemSize);
        // How many steps from the axis origin the view's centre lies, counted in the list's
        // direction. With item size 100, a reversed direction and the centre at -200 this is 2;
        // for entry 20 the base becomes 18, and entry 20 stands at -200.
        const int centre = mTrans && mPanel && s > 0
                               ? RoundEven((ViewCentreOnAxis() - mAddOffsetValue) / s) * AxisSign()
                               : 0;
        // Every index is its place along the axis plus mCenterBase, chosen so that the place
        // at the view's centre shows data_index: the item at list position `half` (line), or
        // the cell of data_index's column in the pool's row nearest the centre (grid).
        if (isGrid()) {
            const int row = std::clamp(centre, 0, std::max(poolRows() - 1, 0));
            // A multiple of columnLimit, so entries keep their columns. With 4 columns, entry 22
            // is in row 5; shown in pool row 1 the base is 16, and column 2 of that row is 16 + 4
            // + 2 = 22.
            mCenterBase = columnLimit * (FloorDiv(data_index, columnLimit) - row);
            ResetChildPositions(0);
        } else {
            mCenterBase = data_index - centre;
            ResetChildPositions(data_index - half);
        }
        WrapContent();
        mFirstTime = false;
    } else {
        WrapContent();
    }
    if (n == 0) return nullptr;
    for (const auto& ref : mChildren)
        if (Transform* t = ref.get(); t && t->gameObject().activeSelf() && GetRealIndex(t->localPosition()) == data_index)
            return &t->gameObject();
    // No shown item has the index, for example because it is out of range: the middle item is
    // returned instead, which may show another entry or be hidden.
    const Transform* item = mChildren[static_cast<size_t>(std::min(half, n - 1))].get();
    return item ? &item->gameObject() : nullptr;
}

// Runs the fill handler again for the items in range without moving anything, for when the data
// changed but the count did not.
void CustomUIWrapContent::UpdateItemForRefresh() {
    for (size_t i = 0; i < mChildren.size(); ++i)
        if (Transform* t = mChildren[i].get()) UpdateItem(true, *t, static_cast<int>(i));
}

void CustomUIWrapContent::HideChildItem() {
    const Transform& self = transform();
    // Children without a collider are hidden as well, and the pool list is kept; a later
    // RefreshContents shows the items in range again.
    for (int i = 0; i < self.childCount(); ++i) self.GetChild(i)->gameObject().SetActive(false);
}

// The item with the smallest distance to the clip offset along the scroll axis. Hidden items take
// part too, and without a panel or items the result is null.
GameObject* CustomUIWrapContent::GetCenterItem() const {
    if (!mPanel) return nullptr;
    const Vector3 content = mTransWrapContent ? mTransWrapContent->localPosition() : Vector3{0, 0, 0};
    const engine::Vector2 clip = mPanel->clipOffset;
    float best = 999999.0f;
    const Transform* found = nullptr;
    for (const auto& ref : mChildren) {
        const Transform* t = ref.get();
        if (!t) continue;
        const Vector3 p = t->localPosition();
        const float d = mHorizontal ? std::fabs(p.x + content.x - clip.x) : std::fabs(p.y - content.y - clip.y);
        if (d < best) {
            best = d;
            found = t;
        }
    }
    return found ? &found->gameObject() : nullptr;
}

namespace {
const Transform* FindNamed(const std::vector<engine::Ref<Transform>>& items, std::string_view name) {
    for (const auto& r : items)
        if (r && r->gameObject().name() == name) return r.get();
    return nullptr;
}
}  // namespace

// True when the view's left edge is at or before the left edge of entry 0. False for vertical
// lists, and also while no shown item holds that entry, which means the list has been scrolled
// past it.
bool CustomUIWrapContent::IsScrollStarted() const {
    if (!mHorizontal || !mPanel || !mTrans) return false;
    const Transform* item = FindNamed(mChildren, "0");
    if (!item || !item->gameObject().activeSelf()) return false;
    const Vector3 c0 = mTrans->InverseTransformPoint(mPanel->worldCorners()[0]);
    // An item's position is its centre, so half its size leads to the edge: entry 0 at x 0 with
    // size 100 begins at -50.
    return c0.x <= item->localPosition().x - static_cast<float>(itemSize) * 0.5f;
}

bool CustomUIWrapContent::IsScrollCompleted() const {
    if (!mHorizontal || !mPanel || !mTrans) return false;
    // The same test at the other end, with the last entry's right edge and the view's right edge.
    const Transform* item = FindNamed(mChildren, std::to_string(maxIndex - 1));
    if (!item || !item->gameObject().activeSelf()) return false;
    const Vector3 c3 = mTrans->InverseTransformPoint(mPanel->worldCorners()[3]);
    return c3.x >= item->localPosition().x + static_cast<float>(itemSize) * 0.5f;
}

namespace {
// The rectangles the panel's anchors lead to, with their depth in that chain.
void FindAnchorHistory(std::vector<std::pair<widgets::AnchoredRect*, int>>& list, const widgets::AnchoredRect& target,
                       int depth) {
    const size_t from = list.size();
    for (const widgets::AnchorPoint* a : {&target.topAnchor, &target.leftAnchor, &target.rightAnchor, &target.bottomAnchor}) {
        if (!a->target) continue;
        auto* rect = a->target->gameObject().GetComponent<widgets::AnchoredRect>();
        if (!rect) continue;
        // A rectangle already listed is skipped, which ends the recursion when anchors lead round
        // in a circle.
        if (std::any_of(list.begin(), list.end(), [rect](const auto& e) { return e.first == rect; })) continue;
        list.emplace_back(rect, depth);
    }
    const size_t to = list.size();
    // Goes by index up to a fixed end, because the recursive calls append to the list and may move
    // its storage.
    for (size_t i = from; i < to; ++i) FindAnchorHistory(list, *list[i].first, depth + 1);
}
}  // namespace

void CustomUIWrapContent::CalcAnchorPos() {
    if (!mPanel) return;
    std::vector<std::pair<widgets::AnchoredRect*, int>> list{{mPanel.get(), 0}};
    FindAnchorHistory(list, *mPanel, 1);
    // Deepest first: a rectangle's place follows from its anchor targets, so those have to be
    // updated before it. The panel, at depth 0, comes last.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (auto& [rect, depth] : list) rect->UpdateAnchors();
    mChildren.clear();
    const Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i)
        if (IsManaged(*self.GetChild(i))) mChildren.emplace_back(self.GetChild(i));
    // The pool goes back to the first entries before the measuring, because the bounds below are
    // taken from the items where they stand.
    mCenterBase = 0;
    ResetChildPositions(0);
    const auto b = widgets::RelativeWidgetBounds(mPanel->transform(), mPanel->transform(), true);
    if (!b || !mScroll) return;
    const engine::Vector2 shift = mPanel->CalculateConstrainOffset({b->min().x, b->min().y}, {b->max().x, b->max().y});
    // The rest position is corrected just on an axis the view does not scroll along; on the scroll
    // axis the offset belongs to the scrolling.
    if (!mScroll->canMoveVertically()) mDefaultPos.y += shift.y;
    if (!mScroll->canMoveHorizontally()) mDefaultPos.x += shift.x;
}

// --- scrolling to an index ---------------------------------------------------------------

void CustomUIWrapContent::ResetContents(int max_count, int move_index, WrapContentMoveTypes type,
                                        std::function<void()> callback, bool isSpring, float strength,
                                        float scroll_delay) {
    // Unlike RefreshContents this drops the scroll place: the pool is laid out from entry 0, and
    // ScrollModifier then moves the view to move_index over the next frames.
    if (!mPanel) Awaken(false);
    if (mPanel && mPanel->isAnchored()) mPanel->UpdateAnchors();
    maxIndex = max_count;
    mFirstTime = true;
    mCenterIndex = -1;
    mCenterBase = 0;
    SendItemCount(max_count);
    CollectChildren(true);
    ResetChildPositions(0);
    WrapContent();
    mFirstTime = false;
    // A move still under way from an earlier call would work against the new one.
    UtilCoroutine::ClearCoroutine(m_ScrollMoveCoroutine, *this);
    // On an inactive object no move is scheduled and the callback is not called; an earlier
    // pending move is cleared.
    if (gameObject().activeInHierarchy())
        UtilCoroutine::PlayCoroutine(m_ScrollModifier,
                                     ScrollModifier(move_index, type, std::move(callback), isSpring, strength, scroll_delay),
                                     *this);
    else
        UtilCoroutine::ClearCoroutine(m_ScrollModifier, *this);
}

engine::Routine CustomUIWrapContent::ScrollModifier(int move_index, WrapContentMoveTypes type,
                                                    std::function<void()> callback, bool isSpring, float strength,
                                                    float scroll_delay) {
    // The list waits far off in z while it is reset and positioned. The early exit and the spring
    // path below put it back at mOriPos, and ScrollToMove does so after its jump.
    transform().SetLocalPosition({mOriPos.x, mOriPos.y, -10000.0f});
    if (scroll_delay > 0) co_await engine::WaitForSeconds(scroll_delay);
    ResetPosition();
    if (mScroll) {
        if (widgets::ProgressBar* bar = mScroll->verticalScrollBar.get()) bar->SetValue(0);
        if (widgets::ProgressBar* bar = mScroll->horizontalScrollBar.get()) bar->SetValue(0);
    }
    co_await engine::NextFrame();
    // Entry 0 is already in view after the reset, so there is nothing to scroll.
    if (move_index < 1) {
        transform().SetLocalPosition(mOriPos);
        if (callback) callback();
        co_return;
    }
    if (move_index >= maxIndex) move_index = maxIndex - 1;
    // From here on the number is a row: entry 9 in 4 columns is in row 2.
    if (columnLimit >= 1) move_index /= columnLimit;
    if (isSpring) {
        transform().SetLocalPosition(mOriPos);
        UtilCoroutine::PlayCoroutine(m_ScrollMoveCoroutine,
                                     ScrollToMoveSpring(move_index, type, strength, std::move(callback), 0), *this);
    } else {
        UtilCoroutine::PlayCoroutine(m_ScrollMoveCoroutine, ScrollToMove(move_index, std::move(callback), type, mOriPos),
                                     *this);
    }
}

void CustomUIWrapContent::ResetPosition() {
    if (!mPanel || !mScroll) return;
    Transform& panelObject = mScroll->transform();
    const Vector3 current = panelObject.localPosition();
    mScroll->ZeroMomentum();
    mScroll->DisableSpring();
    panelObject.SetLocalPosition(mDefaultPos);
    engine::Vector2 clip = mPanel->clipOffset;
    // The clip offset takes up what the object's move gives away, so the window stays in place:
    // going from y 300 back to 0 turns an offset of -300 into 0.
    if (mScroll->canMoveHorizontally()) clip.x += current.x - mDefaultPos.x;
    if (mScroll->canMoveVertically()) clip.y += current.y - mDefaultPos.y;
    mPanel->SetClipOffset(clip);
    mScroll->ResetPosition();
}

engine::Vector2 CustomUIWrapContent::viewSizeAlongAxis() const {
    if (!mPanel) return {0, 0};
    const engine::Vector4 r = mPanel->finalClipRegion();
    // Width and height of the clip region, both; callers pick the one along their axis.
    return {r.z, r.w};
}

// In a grid center_index is a row, not an entry: ScrollModifier divides by columnLimit before it
// starts the same coroutine, and this call does not.
void CustomUIWrapContent::StartScrollMoveSpring(int center_index, WrapContentMoveTypes type, std::function<void()> callback,
                                                float strength, float scroll_delay) {
    UtilCoroutine::PlayCoroutine(m_ScrollMoveCoroutine,
                                 ScrollToMoveSpring(center_index, type, strength, std::move(callback), scroll_delay), *this);
}

engine::Routine CustomUIWrapContent::ScrollToMoveSpring(int i, WrapContentMoveTypes type, float strength,
                                                        std::function<void()> callback, float scroll_delay) {
    co_await engine::NextFrame();
    if (scroll_delay > 0) co_await engine::WaitForSeconds(scroll_delay);
    const float s = static_cast<float>(itemSize);
    const engine::Vector2 size = viewSizeAlongAxis();
    // Rows that fit in the view, as a fraction. An item size of 0 or less gives infinity and takes
    // the early exit below.
    const float v = s > 0 ? (mHorizontal ? size.x : size.y) / s : std::numeric_limits<float>::infinity();
    const int M = dataRowCount();
    // All rows fit, or there is nothing to measure by: the callback runs at once without any
    // scrolling.
    if (!mScroll || !std::isfinite(v) || std::floor(v) >= static_cast<float>(M)) {
        if (callback) callback();
        m_ScrollMoveCoroutine = {};
        co_return;
    }
    const float F = std::floor(v), H = std::ceil(v * 0.5f);
    const float fi = static_cast<float>(i), i1 = fi + 1, m = static_cast<float>(M);
    // Later entries come into view when the panel moves up in a vertical list, and to the left in
    // a horizontal one.
    const float sign = mHorizontal ? -1.0f : 1.0f;
    const float base = mHorizontal ? mDefaultPos.x : mDefaultPos.y;
    // The furthest useful place, with the last row at the window's far edge: 20 rows of 100 in a
    // view of 350 end 1650 from the rest.
    const float end = base + sign * (m - v) * s;
    float t = base;
    switch (type) {
        // In that example row 9 goes to 650 here, its far edge on the window's; to 900 for
        // LeftorTop, its near edge on the window's; and to 800 in the default case, which counts
        // half the view in whole rows.
        case WrapContentMoveTypes::RightorBottom: t = i1 > F ? base + sign * (i1 - v) * s : base; break;
        case WrapContentMoveTypes::LeftorTop: t = i1 > m - F ? end : base + sign * fi * s; break;
        default: t = i1 - H > 0 ? base + sign * (i1 - H) * s : base; break;
    }
    // A horizontal list ends below its base, so the limits swap, as clamp needs the lower one
    // first. The early exit ensures that m is greater than v, so the two are in order.
    t = mHorizontal ? std::clamp(t, end, base) : std::clamp(t, base, end);
    Vector3 goal = mScroll->transform().localPosition();
    (mHorizontal ? goal.x : goal.y) = t;
    widgets::SpringPanel* sp = widgets::SpringPanel::Begin(&mScroll->gameObject(), goal, strength);
    // The spring can outlast this object, so the handler holds a reference it can test instead of
    // a bare pointer; if the list is gone, the callback is skipped too.
    engine::Ref<CustomUIWrapContent> self = this;
    sp->onFinished = [self, callback = std::move(callback)] {
        if (!self) return;
        if (callback) callback();
        if (widgets::ScrollView* view = self->mScroll.get()) view->RestrictWithinBounds(false);
    };
    m_ScrollMoveCoroutine = {};
}

// The move without animation. The list returns from its waiting place after the jump, so the steps
// in between are made while it is still away.
engine::Routine CustomUIWrapContent::ScrollToMove(int center_index, std::function<void()> callback,
                                                  WrapContentMoveTypes type, Vector3 oriPos) {
    co_await engine::NextFrame();
    WrapContentMove(center_index, dataRowCount(), type);
    if (callback) callback();
    transform().SetLocalPosition(oriPos);
    m_ScrollMoveCoroutine = {};
}

void CustomUIWrapContent::WrapContentMove(int realIndex, int MaxCount, WrapContentMoveTypes type) {
    // realIndex and MaxCount count rows. Row 0 needs no move from the rest, which is where the
    // distance is measured from.
    if (realIndex <= 0 || !mScroll || itemSize <= 0) return;
    const float s = static_cast<float>(itemSize);
    const engine::Vector2 size = viewSizeAlongAxis();
    const float V = mHorizontal ? size.x : size.y;
    if (std::ceil(V / s) >= static_cast<float>(MaxCount)) return;
    float D = 0;
    switch (type) {
        // For row 9 with size 100 and a view of 350, D is 650 here, 900 for LeftorTop and 775 for
        // the centre. A row already inside the first window gives a D of 0 or less, and the loop
        // does not run.
        case WrapContentMoveTypes::RightorBottom: D = (static_cast<float>(realIndex) + 1) * s - V; break;
        case WrapContentMoveTypes::LeftorTop: D = static_cast<float>(realIndex) * s; break;
        default: D = (static_cast<float>(realIndex) + 0.5f) * s - V * 0.5f; break;
    }
    // Half a screen per step, but never more than the pool spans, so every item wraps in time.
    const float halfScreen = static_cast<float>(mHorizontal ? engine::Screen::width() : engine::Screen::height()) * 0.5f;
    const float span = s * static_cast<float>(poolRows());
    const float step = span > 0 ? std::min(halfScreen, span) : halfScreen;
    if (step <= 0) return;
    // WrapContent shifts an item by one pool span per pass, so a long way is split up. With a span
    // of 600, a half screen of 960 and D 1500, the steps are 600, 600 and 300.
    for (float moved = 0; moved < D;) {
        const float d = std::min(step, D - moved);
        mScroll->MoveRelative(mHorizontal ? Vector3{-d, 0, 0} : Vector3{0, d, 0});
        moved += d;
    }
    // The distance was not limited to the end of the list, so a view that went past it is brought
    // back here.
    mScroll->RestrictWithinBounds(true);
}
