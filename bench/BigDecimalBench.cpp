// Cost of the BigDecimal operations that run on every coin change and price update.
#include <benchmark/benchmark.h>

#include "core/numbers/BigDecimal.h"

using ProjectQZR::Shared::BigDecimal;

namespace {

// A balance, an earning three powers of ten smaller, and a price grown by x1.1 factors
// (a full 28-decimal mantissa, the slowest common case).
const BigDecimal kBalance(Decimal::ParseInvariant("1.23456789"), 15);
const BigDecimal kEarning(Decimal::ParseInvariant("4.5678"), 12);
const BigDecimal kGrownPrice = [] {
    BigDecimal price(Decimal::ParseInvariant("2.5"), 20);
    for (int i = 0; i < 30; ++i) price = price * BigDecimal(double(1.1f));
    return price;
}();

// A copy the compiler must assume may have changed, so that no work is hoisted out of the
// loop. (benchmark::DoNotOptimize on a double lvalue is not used: with this compiler and
// library version it can clobber the value.)
template <class T>
T Opaque(const T& value) {
    T copy = value;
    asm volatile("" : : "r"(&copy) : "memory");
    return copy;
}

template <class Op>
void Run(benchmark::State& state, const BigDecimal& a, const BigDecimal& b, Op op) {
    for (auto _ : state) {
        BigDecimal x = Opaque(a), y = Opaque(b);
        benchmark::DoNotOptimize(op(x, y));
    }
}

void Add(benchmark::State& s) { Run(s, kBalance, kEarning, [](auto& a, auto& b) { return a + b; }); }
void AddFullMantissa(benchmark::State& s) { Run(s, kGrownPrice, kEarning, [](auto& a, auto& b) { return a + b; }); }
void Subtract(benchmark::State& s) { Run(s, kBalance, kEarning, [](auto& a, auto& b) { return a - b; }); }
void InPlaceAdd(benchmark::State& s) { Run(s, kBalance, kEarning, [](auto& a, auto& b) { a.Add(b); return a; }); }
void MultiplyByFactor(benchmark::State& s) {
    const BigDecimal factor(double(1.1f));
    Run(s, kBalance, factor, [](auto& a, auto& b) { return a * b; });
}
void MultiplyFullMantissa(benchmark::State& s) {
    const BigDecimal factor(double(1.1f));
    Run(s, kGrownPrice, factor, [](auto& a, auto& b) { return a * b; });
}
void Divide(benchmark::State& s) { Run(s, kBalance, kEarning, [](auto& a, auto& b) { return a / b; }); }
void DivideFullMantissa(benchmark::State& s) { Run(s, kGrownPrice, kBalance, [](auto& a, auto& b) { return a / b; }); }
void Compare(benchmark::State& s) { Run(s, kBalance, kEarning, [](auto& a, auto& b) { return a >= b; }); }
void CompareFullMantissa(benchmark::State& s) { Run(s, kGrownPrice, kBalance, [](auto& a, auto& b) { return a > b; }); }
void Ceiling(benchmark::State& s) { Run(s, kGrownPrice, kGrownPrice, [](auto& a, auto&) { return a.Ceiling(); }); }
// The price factors the game multiplies by, as doubles with short decimal forms.
void FromDouble(benchmark::State& s, double factor) {
    for (auto _ : s) benchmark::DoNotOptimize(BigDecimal(Opaque(factor)));
}
// A double with 17 significant digits, which is rounded digit by digit.
void FromDoubleWithManyDigits(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(BigDecimal(Opaque(double(1.1f))));
}
void DisplayText(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(Opaque(kGrownPrice).ToUnitString());
}
void ReadText(benchmark::State& s) {
    const std::string text = "1.23456789e+15";
    for (auto _ : s) benchmark::DoNotOptimize(BigDecimal(Opaque(text)));
}
void ReadPlainText(benchmark::State& s) {
    const std::string text = "1234567890";
    for (auto _ : s) benchmark::DoNotOptimize(BigDecimal(Opaque(text)));
}

}  // namespace

BENCHMARK(Add);
BENCHMARK(AddFullMantissa);
BENCHMARK(Subtract);
BENCHMARK(InPlaceAdd);
BENCHMARK(MultiplyByFactor);
BENCHMARK(MultiplyFullMantissa);
BENCHMARK(Divide);
BENCHMARK(DivideFullMantissa);
BENCHMARK(Compare);
BENCHMARK(CompareFullMantissa);
BENCHMARK(Ceiling);
BENCHMARK_CAPTURE(FromDouble, 1.15, 1.15);
BENCHMARK_CAPTURE(FromDouble, 1.1, 1.1);
BENCHMARK_CAPTURE(FromDouble, 1.5, 1.5);
BENCHMARK_CAPTURE(FromDouble, 2.0, 2.0);
BENCHMARK(FromDoubleWithManyDigits);
BENCHMARK(DisplayText);
BENCHMARK(ReadText);
BENCHMARK(ReadPlainText);
