#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Callback.h"
#include "core/formatting/CultureInfo.h"
#include "core/helpers/UIPanelChild.h"
#include "platform/engine/Animation.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TimeSpan.h"
#include "platform/engine/World.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Table.h"

// Display texts: numbers in the number culture, short numbers with unit letters, sort keys,
// durations and elapsed times from localisation terms, and date-window checks.
class UIUtility {
public:
    // The culture numbers are shown in: on first use the culture of the localisation's current
    // language (the invariant culture when there is none), then kept until replaced.
    static const ::CultureInfo& CultureInfo();
    static void SetCultureInfo(const ::CultureInfo& culture);

    // --- World points on the screen ------------------------------------------------------
    // `screenPos` := the main camera's viewport point of the world position `pos`; true when
    // its x and y both lie in [0, 1]. False (zero point) without a main camera.
    static bool GetPosViewportPoint(const engine::Vector3& pos, engine::Vector3& screenPos);
    // The main camera's viewport point of `pos` as a world point of the interface camera, z 0.
    static engine::Vector3 Get3DPostoWorldPoint(const engine::Vector3& pos);
    // Both points of the two members above; answers the on-screen flag.
    static bool Get3DPostoWorldPoint2(const engine::Vector3& pos, engine::Vector3& uiPos, engine::Vector3& screenPos);

    // --- Invitation share -----------------------------------------------------------------
    // Shares the invitation page "<inviteBaseUrl>/invite/friend?country=..&tag=..&token=.."
    // through the platform's share sheet; nothing when a part is empty.
    static void SendShare(const std::string& tag, const std::string& token);
    // The invitation site's base address (a setting).
    static inline std::string inviteBaseUrl = "https://invite.whisk.invalid";

    // What these helpers need from higher layers, handed in by the owners when they start: the
    // interface camera (the panel factory) and the account's country code (the account).
    static inline std::function<widgets::Camera*()> interfaceCamera;
    static inline std::function<std::string()> countryCode;

    // "n0" in the number culture.
    static std::string GetNumberChange(int32_t value);
    static std::string GetNumberChange(int64_t value);
    // The general number text; not-a-number and infinite values show as 0. With a non-empty
    // `strType`, that format (empty text when it does not apply).
    static std::string GetNumberChange(double value, std::string_view strType = {});
    static std::string GetNumberChange(float value, std::string_view strType = {});

    // 999, 1K, 1.23K, 1.5M, 2B: two decimals at most, in the number culture.
    static std::string NumToString(int64_t num);
    // `num` capped at 10^max_digit - 1 (max_digit 0 to 18), as "n0" or plain digits.
    static std::string NumToString(int64_t num, int max_digit, bool use_comma);
    static std::string NumToString(int32_t num, int max_digit, bool use_comma);  // max_digit 0 to 9
    static std::string NumberToString(int64_t number);
    // Through the terms "Number", "NumberK", "NumberM", "NumberB" (and the "_BelowDecimalPoint"
    // forms of the last two).
    static std::string NumberToString(float number, bool floorUnderPoint, bool bBelowDecimalPoint);
    // A ten-digit sort key, ascending or (inverse) descending.
    static std::string GetSortName(int64_t index, bool inverse);

    // Duration and elapsed-time texts through the "SDK_Time..." and "SDK_...Ago" terms.
    static std::string GetTimeString(engine::TimeSpan _span, bool isDayCheck);
    static std::string GetTimeString(double totalSeconds, bool isDayCheck);
    // "mm:ss.fff" of a number of milliseconds (hours are dropped).
    static std::string GetTimeStringMS(int64_t ms);
    static std::string GetTimeStringAgo(double totalSeconds);

    // -1 when _time is before startTime, 1 when endTime is before _time, else 0.
    static int CheckTime(engine::DateTime startTime, engine::DateTime endTime, engine::DateTime _time);
    // The same with date-time texts of the current culture; -2 when one is not a date-time.
    static int CheckTime(std::string_view startTime, std::string_view endTime, engine::DateTime _time);
    // These date-window checks are switched off: always 0.
    static int CheckTimeNow(engine::DateTime _endTime);
    static int CheckTimeNow(engine::DateTime _startTime, engine::DateTime _endTime);
    static int CheckIntervalTimeMin(engine::DateTime _statTime, int interval, int duration);
    // 999 when the text is not a date-time, else 0.
    static int CheckTimeNow(std::string_view szEndtime);
    static int CheckIntervalTimeMin(std::string_view szStartTime, int interval, int duration);

    // Re-bases the depths of the toolkit panels of a screen: an empty list is first filled with
    // every panel on `trans`'s object and below it (inactive ones too) with its present depth,
    // sorted by that depth; then each listed panel still there gets depth + its own depth.
    // Nothing without a list.
    static void CalculationPanelDepth(int depth, engine::Transform* trans, std::vector<UIPanelChild>* list);

    // --- ready-made routines for a host component to run (StartCoroutine or a UtilCoroutine
    // slot). Each runs once; t runs from 0 past 1 at 1 / time per second and the values shown
    // are interpolated with t clamped to 0..1; the last step shows the exact final values and
    // only then calls the completion callback. A missing main target ends the routine at its
    // first step (LabelAnim still calls its callback). Amount routines count "{0} / {1}"; a
    // maximum of 0 or less counts as a full bar. ---

    // Counts a label from startValue to endValue ("n0") over endTime - startTime seconds of
    // game time, starting startTime seconds from now.
    static engine::Routine LabelAnim(engine::Ref<widgets::Label> label, float startTime, float endTime,
                                     int64_t startValue, int64_t endValue, bool setFirstTime, Callback<void()> callback);
    // Counts a label ("{0}") in step with a clip played by hand on real time.
    static engine::Routine ScoreLabelCoroutine(engine::Ref<engine::Animation> ani, std::string clipName,
                                               engine::Ref<widgets::Label> label, int32_t startScore, int32_t endScore,
                                               Callback<void()> onComplete);
    // Swaps the local positions of two slots (frame time of TimeHelper::CheckDeltaTime).
    static engine::Routine MoveSlotPosChange(engine::Ref<engine::Transform> slot1, engine::Ref<engine::Transform> slot2,
                                             float delayTime, float time,
                                             Callback<void(engine::Transform*, engine::Transform*)> OnMoveComplete);
    // Fills a bar from prev / max to curr / max.
    static engine::Routine AmountAcquireDirectCoroutine(engine::Ref<widgets::ProgressBar> bar,
                                                        engine::Ref<widgets::Label> label, int32_t prev, int32_t curr,
                                                        int32_t max, float time, float delayTime, Callback<void()> callback,
                                                        engine::Ref<engine::GameObject> objFull);
    // A level change: the full old bar, then the new one filling from empty to next / nextMax.
    static engine::Routine AmountUpgradeDirectCoroutine(engine::Ref<widgets::ProgressBar> bar,
                                                        engine::Ref<widgets::Label> label, int32_t curr, int32_t currMax,
                                                        int32_t next, int32_t nextMax, float time, float delayTime,
                                                        Callback<void()> callback, engine::Ref<engine::GameObject> objFull);
    // Moves an upgrade value (shown through `format`, the number in format strType) and an
    // optional bar to their next values.
    static engine::Routine UpgradeDirectCoroutine(std::string format, engine::Ref<widgets::Label> label, float currValue,
                                                  float nextValue, engine::Ref<widgets::ProgressBar> curr,
                                                  float pbNextValue, float time, std::string strType);
    // The whole-number form ("n0"); with currMin and nextMin above 0 the label also gets the
    // moving minimum as its first argument.
    static engine::Routine UpgradeDirectCoroutine(std::string format, engine::Ref<widgets::Label> label,
                                                  int32_t currValue, int32_t nextValue,
                                                  engine::Ref<widgets::ProgressBar> curr, float pbNextValue, float time,
                                                  int32_t currMin, int32_t nextMin);
    // Two frames later, springs the scroll view's content back within its window.
    static engine::Routine ScrollViewWaitRestrictWithinBounds(engine::Ref<widgets::ScrollView> scroll);
    // A frame later (two when the scroll view's panel is anchored: its anchors are updated
    // first), repositions the grid and the table, resets the scroll view, then calls back.
    static engine::Routine ScrollViewWaitAnchorResetPositon(engine::Ref<widgets::ScrollView> scroll,
                                                            engine::Ref<widgets::Grid> grid,
                                                            engine::Ref<widgets::Table> table, Callback<void()> callback);

    // A copy of baseObj under parent at the local origin (identity rotation, unit scale) and
    // its T; nothing, and no copy left, when either is missing or the copy has no T.
    template <class T>
    static T* CreateObject(engine::GameObject* baseObj, engine::Transform* parent) {
        engine::GameObject* copy = CopyUnder(baseObj, parent);
        if (!copy) return nullptr;
        if (T* found = copy->GetComponent<T>()) return found;
        engine::DestroyImmediate(copy);
        return nullptr;
    }

private:
    static engine::GameObject* CopyUnder(engine::GameObject* baseObj, engine::Transform* parent);

    static inline const ::CultureInfo* m_CultureInfo = nullptr;
};
