#include "core/helpers/UIUtility.h"

#include <algorithm>
#include <cmath>

#include "core/formatting/DateTimeFormat.h"
#include "core/formatting/LocalizeUtility.h"
#include "core/formatting/TextFormat.h"
#include "core/helpers/Utility.h"
#include "platform/localization/LocalizationManager.h"

using engine::DateTime;

namespace {

std::string FormatIn(const FormatArg& value, std::string_view format) {
    return TextFormat::FormatValue(value, format, UIUtility::CultureInfo()).value_or(std::string());
}

template <class Int>
Int Cap(int maxDigit) {
    return static_cast<Int>(std::llround(static_cast<double>(std::pow(10.0f, static_cast<float>(maxDigit))))) - 1;
}

template <class Int>
std::string Capped(Int num, Int cap, bool use_comma) {
    const Int shown = std::min(num, cap);
    return use_comma ? FormatIn(shown, "n0") : Utility::SafeStringFormat("{0}", shown);
}

std::optional<DateTime> ParseCurrent(std::string_view text) {
    return DateTimeFormat::Parse(text, CultureInfo::Current());
}

}  // namespace

const ::CultureInfo& UIUtility::CultureInfo() {
    if (!m_CultureInfo) m_CultureInfo = &::CultureInfo::Get(LocalizationManager::CurrentLanguageCode());
    return *m_CultureInfo;
}

void UIUtility::SetCultureInfo(const ::CultureInfo& culture) { m_CultureInfo = &culture; }

std::string UIUtility::GetNumberChange(int32_t value) { return FormatIn(value, "n0"); }

std::string UIUtility::GetNumberChange(int64_t value) { return FormatIn(value, "n0"); }

std::string UIUtility::GetNumberChange(double value, std::string_view strType) {
    if (!std::isfinite(value)) value = 0;
    return FormatIn(value, strType);
}

std::string UIUtility::GetNumberChange(float value, std::string_view strType) {
    if (!std::isfinite(value)) value = 0;
    return FormatIn(value, strType);
}

std::string UIUtility::NumToString(int64_t num) {
    if (num <= 999) return GetNumberChange(num);
    const char* unit = "{0}K";
    float divisor = 1000.0f;
    if (num >= 1'000'000'000) {
        unit = "{0}B";
        divisor = 1'000'000'000.0f;
    } else if (num >= 1'000'000) {
        unit = "{0}M";
        divisor = 1'000'000.0f;
    }
    const double quotient = static_cast<double>(static_cast<float>(num) / divisor);
    const double rounded = std::round(quotient * 100.0) / 100.0;
    return Utility::SafeStringFormat(unit, FormatIn(rounded, "#.##"));
}

std::string UIUtility::NumToString(int64_t num, int max_digit, bool use_comma) {
    return Capped<int64_t>(num, Cap<int64_t>(std::clamp(max_digit, 0, 18)), use_comma);
}

std::string UIUtility::NumToString(int32_t num, int max_digit, bool use_comma) {
    return Capped<int32_t>(num, Cap<int32_t>(std::clamp(max_digit, 0, 9)), use_comma);
}

std::string UIUtility::NumberToString(int64_t number) { return NumberToString(static_cast<float>(number), false, false); }

std::string UIUtility::NumberToString(float number, bool floorUnderPoint, bool bBelowDecimalPoint) {
    const auto scaled = [&](float divisor) {
        const float value = number / divisor;
        return floorUnderPoint ? std::floor(value) : value;
    };
    if (number >= 1e9f)
        return LocalizeUtility::LocalizeFormat(bBelowDecimalPoint ? "NumberB_BelowDecimalPoint" : "NumberB", scaled(1e9f));
    if (number >= 1e6f)
        return LocalizeUtility::LocalizeFormat(bBelowDecimalPoint ? "NumberM_BelowDecimalPoint" : "NumberM", scaled(1e6f));
    if (number >= 1e4f) return LocalizeUtility::LocalizeFormat("NumberK", scaled(1000.0f));
    return LocalizeUtility::LocalizeFormat("Number", number);
}

std::string UIUtility::GetSortName(int64_t index, bool inverse) {
    return Utility::SafeStringFormat("{0:0000000000}", inverse ? int64_t{9'999'999'999} - index : index);
}

std::string UIUtility::GetTimeString(engine::TimeSpan _span, bool isDayCheck) {
    const int days = _span.days(), hours = _span.hours(), minutes = _span.minutes(), seconds = _span.seconds();
    if (days > 0) {
        if (isDayCheck) return days < 2 ? LocalizeUtility::Localize("SDK_TimeDay") : LocalizeUtility::LocalizeFormat("SDK_TimeDays", days);
        return hours > 0 ? LocalizeUtility::LocalizeFormat("SDK_TimeDH", days, hours) : LocalizeUtility::LocalizeFormat("SDK_TimeD", days);
    }
    if (hours > 0)
        return minutes > 0 ? LocalizeUtility::LocalizeFormat("SDK_TimeHM", hours, minutes)
                           : LocalizeUtility::LocalizeFormat("SDK_TimeH", hours);
    if (minutes > 0)
        return seconds > 0 ? LocalizeUtility::LocalizeFormat("SDK_TimeMS", minutes, seconds)
                           : LocalizeUtility::LocalizeFormat("SDK_TimeM", minutes);
    return LocalizeUtility::LocalizeFormat("SDK_TimeS", seconds);
}

std::string UIUtility::GetTimeString(double totalSeconds, bool isDayCheck) {
    const auto whole = [](double v) { return static_cast<int>(v); };
    const double d = totalSeconds / 86400.0;
    if (d >= 1) {
        const int days = whole(d);
        if (isDayCheck) return d == 1 ? LocalizeUtility::Localize("SDK_TimeDay") : LocalizeUtility::LocalizeFormat("SDK_TimeDays", days);
        const int hours = whole((totalSeconds - days * 86400.0) / 3600.0);
        return hours > 0 ? LocalizeUtility::LocalizeFormat("SDK_TimeDH", days, hours) : LocalizeUtility::LocalizeFormat("SDK_TimeD", days);
    }
    if (totalSeconds / 3600.0 >= 1) {
        const int hours = whole(totalSeconds / 3600.0);
        const int minutes = whole((totalSeconds - hours * 3600.0) / 60.0);
        return minutes > 0 ? LocalizeUtility::LocalizeFormat("SDK_TimeHM", hours, minutes)
                           : LocalizeUtility::LocalizeFormat("SDK_TimeH", hours);
    }
    if (totalSeconds / 60.0 >= 1) {
        const int minutes = whole(totalSeconds / 60.0);
        const int seconds = whole(totalSeconds - minutes * 60.0);
        return seconds > 0 ? LocalizeUtility::LocalizeFormat("SDK_TimeMS", minutes, seconds)
                           : LocalizeUtility::LocalizeFormat("SDK_TimeM", minutes);
    }
    return LocalizeUtility::LocalizeFormat("SDK_TimeS", whole(totalSeconds));
}

std::string UIUtility::GetTimeStringMS(int64_t ms) {
    return TextFormat::FormatValue(engine::TimeSpan(ms * engine::TimeSpan::TicksPerMillisecond), "mm\\:ss\\.fff",
                                   ::CultureInfo::Invariant())
        .value_or(std::string());
}

std::string UIUtility::GetTimeStringAgo(double totalSeconds) {
    const double d = totalSeconds / 86400.0, h = totalSeconds / 3600.0, m = totalSeconds / 60.0;
    if (m < 1) return LocalizeUtility::Localize("SDK_FewSecondsAgo");
    if (m == 1) return LocalizeUtility::Localize("SDK_AMinutesAgo");
    if (h < 1) return LocalizeUtility::LocalizeFormat("SDK_FewMinutesAgo", static_cast<int>(m));
    if (h < 2) return LocalizeUtility::Localize("SDK_AnHourAgo");
    if (d < 1) return LocalizeUtility::LocalizeFormat("SDK_FewHoursAgo", static_cast<int>(h));
    if (d < 2) return LocalizeUtility::Localize("SDK_ADayAgo");
    if (d < 30) return LocalizeUtility::LocalizeFormat("SDK_FewDaysAgo", static_cast<int>(d));
    const int months = static_cast<int>(d / 30);
    if (months < 2) return LocalizeUtility::Localize("SDK_AMonthAgo");
    if (months < 12) return LocalizeUtility::LocalizeFormat("SDK_FewMonthAgo", months);
    if (months <= 23) return LocalizeUtility::Localize("SDK_AYearAgo");
    return LocalizeUtility::LocalizeFormat("SDK_FewYearsAgo", months / 12);
}

int UIUtility::CheckTime(DateTime startTime, DateTime endTime, DateTime _time) {
    if (_time < startTime) return -1;
    if (endTime < _time) return 1;
    return 0;
}

int UIUtility::CheckTime(std::string_view startTime, std::string_view endTime, DateTime _time) {
    const std::optional<DateTime> start = ParseCurrent(startTime);
    const std::optional<DateTime> end = ParseCurrent(endTime);
    if (!start || !end) return -2;
    return CheckTime(*start, *end, _time);
}

int UIUtility::CheckTimeNow(DateTime) { return 0; }
int UIUtility::CheckTimeNow(DateTime, DateTime) { return 0; }
int UIUtility::CheckIntervalTimeMin(DateTime, int, int) { return 0; }

int UIUtility::CheckTimeNow(std::string_view szEndtime) {
    const std::optional<DateTime> end = ParseCurrent(szEndtime);
    return end ? CheckTimeNow(*end) : 999;
}

int UIUtility::CheckIntervalTimeMin(std::string_view szStartTime, int interval, int duration) {
    const std::optional<DateTime> start = ParseCurrent(szStartTime);
    return start ? CheckIntervalTimeMin(*start, interval, duration) : 999;
}
