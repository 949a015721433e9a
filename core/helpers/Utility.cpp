/*
 * Formats text and play times, supplies random draws, compares vectors and angles, and converts
 * floats to and from scaled integers. The random part shares static state: while the predetermined
 * list holds values, RandomRange takes them in turn through one index instead of asking the
 * engine, so results depend on the order of calls. The rounding converters pass through RoundEven
 * and then Saturate, so an oversized value ends at its type's limit.
 */
#include "core/helpers/Utility.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/formatting/LocalizeUtility.h"
#include "core/numbers/TuningScale.h"
#include "platform/engine/Random.h"
#include "platform/engine/TimeSpan.h"

namespace {

// The limits are tested before the cast because converting an out-of-range float to an integer is
// undefined. For int16_t, 40000 becomes 32767; NaN becomes 0.
template <class Int>
Int Saturate(float value) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<float>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    if (value >= static_cast<float>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

// Nearest whole number, halves to even (the default rounding mode).
template <class Int>
Int RoundEven(float value) {
    return Saturate<Int>(std::nearbyint(value));
}

// Only ASCII letters change, so the bytes of multi-byte UTF-8 characters pass through intact.
char ChangeCase(char c, Utility::StringConverts convert) {
    if (convert == Utility::StringConverts::Lower && c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    if (convert == Utility::StringConverts::Upper && c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    return c;
}

}  // namespace

std::string Utility::SafeStringFormat(std::string_view msg, std::span<const FormatArg> objs) {
    return TextFormat::Format(msg, objs, CultureInfo::Current()).value_or(std::string());
}

std::string Utility::GetNumberCommaText(int32_t data) { return SafeStringFormat("{0:#,###,##0}", data); }

std::string Utility::GetNumberCommaText(float data) { return SafeStringFormat("{0:#,###,##0.00}", data); }

// The raw seconds choose the text: 3725 gives 1 hour, 2 minutes, 5 seconds. Below a minute the
// total is rounded, so 12.4 shows as 12.
std::string Utility::GetTimeHMS(double timeInSeconds) {
    const engine::TimeSpan span = engine::TimeSpan::FromSeconds(timeInSeconds);
    if (timeInSeconds >= 3600)
        return SafeStringFormat(LocalizeUtility::Localize("Record_PlayTimeHour"), span.hours(), span.minutes(), span.seconds());
    if (timeInSeconds >= 60)
        return SafeStringFormat(LocalizeUtility::Localize("Record_PlayTimeMin"), span.minutes(), span.seconds());
    return SafeStringFormat(LocalizeUtility::Localize("Record_PlayTimeSec"), std::nearbyint(span.totalSeconds()));
}

void Utility::SetRandValueInfo(const std::vector<int32_t>* list) {
    m_listRandomValueInfos.clear();
    if (!list) return;
    for (int32_t value : *list) m_listRandomValueInfos.push_back(IntToFloat4(value));
    m_RandomIndex = 0;
}

void Utility::ClearRandomValue() {
    m_listRandomValueInfos.clear();
    m_RandomIndex = 0;
}

// An index outside the list falls back to the first entry.
void Utility::SetRandomIndex(int index) {
    m_RandomIndex = index >= 0 && index < GetRandomCount() ? static_cast<uint8_t>(index) : 0;
}

int Utility::GetRandomIndex() { return m_RandomIndex; }

int Utility::GetRandomCount() { return static_cast<int>(m_listRandomValueInfos.size()); }

float Utility::GetRandomValue(int id) {
    return IsOutOfRange(m_listRandomValueInfos, id) ? 0.0f : m_listRandomValueInfos[id];
}

// With an empty list the read gives 0 and the index returns to 0 at once.
float Utility::GetRandomValue() {
    const float value = GetRandomValue(m_RandomIndex);
    ++m_RandomIndex;
    if (m_RandomIndex >= GetRandomCount()) m_RandomIndex = 0;
    return value;
}

float Utility::RandomRange(float min, float max) {
    if (m_listRandomValueInfos.empty()) return engine::Random::Range(min, max);
    // A stored 0.25 in the range 10 to 20 gives 12.5. The bounds are ordered first because
    // std::clamp needs low <= high, and a caller may pass them reversed.
    return std::clamp(min + GetRandomValue() * (max - min), std::min(min, max), std::max(min, max));
}

int32_t Utility::RandomRange(int32_t min, int32_t max) {
    if (m_listRandomValueInfos.empty()) return engine::Random::Range(min, max);
    // max is exclusive, so the value spans max - min - 1 steps: a stored 0.5 for 0 to 10 gives
    // 4.5, which rounds to the even 4.
    const float scaled = GetRandomValue() * static_cast<float>(max - min - 1) + static_cast<float>(min);
    const int32_t top = max - 1;
    return std::clamp(RoundEven<int32_t>(scaled), std::min(min, top), std::max(min, top));
}

float Utility::GetRandomDonut(float min, float max, bool isMinusInclude) {
    float value = RandomRange(min, max);
    // The sign takes a draw of its own, so with predetermined values this call uses up two entries
    // instead of one.
    if (isMinusInclude && RandomRange(0, 2) == 0) value = -value;
    return value;
}

// Draws from the engine even while predetermined values are set. Weights 1 and 3 total 4: a draw
// of 0.6 picks index 0, and 2.5 picks index 1. No weights give -1.
int Utility::GetProbIndex(std::span<const float> values) {
    const float r = engine::Random::Range(0.0f, Sum(values));
    float running = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        running += values[i];
        if (running >= r) return static_cast<int>(i);
    }
    return -1;
}

float Utility::Sum(std::span<const float> values) {
    float total = 0;
    for (float v : values) total += v;
    return total;
}

bool Utility::V3ApproxiMateZero(engine::Vector3 v3) { return std::fabs(v3.x) <= 0.001f && std::fabs(v3.z) <= 0.001f; }

// The limit is on the squared distance, so points less than 0.01 apart count as equal.
bool Utility::V3Equal(engine::Vector3 a, engine::Vector3 b) { return (a - b).sqrMagnitude() < 0.0001f; }

float Utility::AngleDir(engine::Vector3 fwd, engine::Vector3 targetDir, engine::Vector3 up) {
    const float direction = engine::Vector3::Dot(engine::Vector3::Cross(fwd, targetDir), up);
    return direction > 0.0f ? 1.0f : direction < 0.0f ? -1.0f : 0.0f;
}

// AngleDir supplies the side that acos cannot tell: from +z to -x the angle is 90 and the side -1,
// giving 270. A zero-length vector gives 0. The clamp keeps rounding from pushing the cosine
// outside the domain of acos.
float Utility::CalculateAngle(engine::Vector3 fwd, engine::Vector3 targetDir) {
    const float d = std::sqrt(fwd.sqrMagnitude() * targetDir.sqrMagnitude());
    float angle = 0.0f;
    if (d >= 1e-15f)
        angle = std::acos(std::clamp(engine::Vector3::Dot(fwd, targetDir) / d, -1.0f, 1.0f)) * 57.29578f;
    if (AngleDir(fwd, targetDir, engine::Vector3::up()) == -1.0f) {
        angle = 360.0f - angle;
        if (angle > 359.9999f) angle -= 360.0f;
    }
    return angle;
}

engine::Vector3 Utility::ClosestRot(engine::Vector3 from, engine::Vector3 to) {
    return {ClosestRot(from.x, to.x), ClosestRot(from.y, to.y), ClosestRot(from.z, to.z)};
}

// Lets a rotation take the short way: from 350 to 10 the candidates are 10, 370 and -350, and 370
// is nearest. The result may therefore lie outside 0 to 360. An exact half turn tie goes to the
// shifted angle, so 0 to 180 gives -180.
float Utility::ClosestRot(float from, float to) {
    const float plus = to + 360.0f;
    const float minus = to - 360.0f;
    const float dTo = std::fabs(from - to);
    const float dPlus = std::fabs(from - plus);
    const float dMinus = std::fabs(from - minus);
    if (dTo < dPlus && dTo < dMinus) return to;
    return dMinus < dPlus ? minus : plus;
}

float Utility::FloatToPoint2(float f) { return static_cast<float>(RoundEven<int32_t>(f * 100.0f)) / 100.0f; }
float Utility::FloatToPoint1(float f) { return static_cast<float>(RoundEven<int32_t>(f * 10.0f)) / 10.0f; }
float Utility::FloatToNoPoint(float f) { return static_cast<float>(RoundEven<int32_t>(f)); }
// Cuts toward zero instead of rounding: 1.29 gives 1.2 and -1.29 gives -1.2.
float Utility::FloatToPoint1Truncate(float f) { return static_cast<float>(Saturate<int32_t>(f * 10.0f)) / 10.0f; }
// Hundredths in 16 bits reach only about 327.67; 400 is stored as 32767. ShortToFloat reverses the
// scale.
int16_t Utility::FloatToShort(float f) { return RoundEven<int16_t>(f * 100.0f); }
int16_t Utility::FloatToShortPoint1(float f) { return RoundEven<int16_t>(f * 10.0f); }
// Drops the fraction, unlike its rounding neighbours: 2.9 gives 2.
int16_t Utility::FloatToShotNoPoint(float f) { return Saturate<int16_t>(f); }
float Utility::ShortToFloat(int16_t s) { return static_cast<float>(s) / 100.0f; }
float Utility::ShortToFloatPoint1(int16_t s) { return static_cast<float>(s) / 10.0f; }
float Utility::ShortToFloatNoPoint(int16_t s) { return static_cast<float>(s); }
int32_t Utility::FloatToInt(float f) { return RoundEven<int32_t>(f * 100.0f); }
// Counterpart of IntToFloat4: 0.25 becomes 2500.
int32_t Utility::FloatToInt4(float f) { return RoundEven<int32_t>(f * 10000.0f); }
float Utility::IntToFloat(int32_t n) { return static_cast<float>(n) / 100.0f; }
float Utility::IntToFloat4(int32_t n) { return TuningScale::TenThousandths(n); }

engine::Vector3 Utility::VectorToPoint2(engine::Vector3 v) {
    return {FloatToPoint2(v.x), FloatToPoint2(v.y), FloatToPoint2(v.z)};
}
engine::Vector3 Utility::VectorToPoint1(engine::Vector3 v) {
    return {FloatToPoint1(v.x), FloatToPoint1(v.y), FloatToPoint1(v.z)};
}
engine::Vector3 Utility::VectorToNoPoint(engine::Vector3 v) {
    return {FloatToNoPoint(v.x), FloatToNoPoint(v.y), FloatToNoPoint(v.z)};
}

std::string Utility::ConvertString(std::string_view source, StringConverts convert) {
    std::string out(source);
    for (char& c : out) c = ChangeCase(c, convert);
    return out;
}

// Case matters here, so text must be converted beforehand to ignore it. Contains accepts an empty
// destination in any source.
bool Utility::CompareString(std::string_view source, std::string_view destination, StringCompares compare) {
    if (compare == StringCompares::Contains) return source.find(destination) != std::string_view::npos;
    return source == destination;
}

// Needs a value above 0, as the logarithm of 0 is minus infinity. 1 gives 0 dB and 0.5 about -6
// dB.
float Utility::NormalizedToMixerVolume(float normalizedVolume) { return 20.0f * std::log10(normalizedVolume); }
