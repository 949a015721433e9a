#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/CultureInfo.h"
#include "core/UIPanelChild.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"

// Display texts: numbers in the number culture, short numbers with unit letters, sort keys,
// durations and elapsed times from localisation terms, and date-window checks.
class UIUtility {
public:
    // The culture numbers are shown in: on first use the culture of the localisation's current
    // language (the invariant culture when there is none), then kept until replaced.
    static const ::CultureInfo& CultureInfo();
    static void SetCultureInfo(const ::CultureInfo& culture);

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

private:
    static inline const ::CultureInfo* m_CultureInfo = nullptr;
};
