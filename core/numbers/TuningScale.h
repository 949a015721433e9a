#pragma once
#include <type_traits>

// The fixed scales of the tuning values in the design tables and the common configuration:
// whole numbers in 1/10000 (durations in seconds, speed factors, collection bonuses) and in
// 1/1000000 (multipliers, ratios, probabilities). Every reader divides through these, in single
// precision: a whole number as the tables hold it, or a single-precision value made of one (a
// table value kept in a float field, or a product of one).
namespace TuningScale {

template <class Number>
concept Value = std::is_arithmetic_v<Number>;

inline float TenThousandths(Value auto value) { return static_cast<float>(value) / 10000; }
inline float Millionths(Value auto value) { return static_cast<float>(value) / 1000000; }
// A value in 1/10000 in double precision, for the one reader that has always kept it so: the
// customer interval while extra arrivals are reserved, added to a date as seconds.
inline double TenThousandthsDouble(Value auto value) { return static_cast<double>(value) / 10000; }
// A value in 1/1000000 read as a percentage in 1/10000 of a percent: / 100, then / 10000, the
// level rewards' and upgrade effects' way (it may differ from Millionths in the last bit).
inline float PercentTenThousandths(Value auto value) { return static_cast<float>(value) / 100 / 10000; }

}  // namespace TuningScale
