// The four big-number loops of compare-bignum.sh on BigDecimal: one timed run of each after a
// warm-up run, printed as "<loop> <ns per op> <result>" lines. The values, N and the loops are
// the same as in loops.js.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/numbers/BigDecimal.h"

using ProjectQZR::Shared::BigDecimal;

namespace {

constexpr size_t kValues = 1024;
constexpr int kOps = 2000000;

// The values m x 10^e, m in 1..1371, e in 0..39, from a 32-bit linear congruential generator.
std::vector<BigDecimal> MakeValues(uint32_t seed) {
    uint32_t x = seed;
    const auto next = [&x] { return x = x * 1664525u + 1013904223u; };
    std::vector<BigDecimal> values;
    for (size_t i = 0; i < kValues; ++i) {
        const int m = int(1 + (next() >> 8) % 1371);
        const int e = int((next() >> 8) % 40);
        values.emplace_back(Decimal(m), e);
    }
    return values;
}

// A copy the compiler must assume may have changed, so that no work is hoisted out of a loop.
template <class T>
T Opaque(T value) {
    asm volatile("" : "+m"(value) : : "memory");
    return value;
}

std::string Text(const BigDecimal& value) {
    return value.Mantissa().ToInvariantString() + "e" + std::to_string(value.Exponent());
}

const std::vector<BigDecimal> a = MakeValues(1);
const std::vector<BigDecimal> b = MakeValues(2);

std::string Sum() {
    BigDecimal sum = 0;
    for (int i = 0; i < kOps; ++i) sum += a[i & (kValues - 1)];
    return Text(sum);
}

std::string Multiply() {
    int64_t exponents = 0;
    for (int i = 0; i < kOps; ++i) exponents += (a[i & (kValues - 1)] * b[i & (kValues - 1)]).Exponent();
    return std::to_string(exponents);
}

std::string Compare() {
    int count = 0;
    for (int i = 0; i < kOps; ++i) count += a[i & (kValues - 1)] >= b[i & (kValues - 1)] ? 1 : 0;
    return std::to_string(count);
}

std::string Price() {
    BigDecimal s = 0;
    for (int i = 0; i < kOps; ++i) {
        // The factor is made from the double on every step, as the game's price code does.
        BigDecimal p = (a[i & (kValues - 1)] * Opaque(1.15)).Ceiling();
        if (s >= p)
            s -= p;
        else
            s += p;
    }
    return Text(s);
}

}  // namespace

// With a loop's name as argument, runs only that loop (for profiling).
int main(int argc, char** argv) {
    const struct {
        const char* name;
        std::string (*loop)();
    } loops[] = {{"sum", Sum}, {"multiply", Multiply}, {"compare", Compare}, {"price", Price}};
    for (const auto& [name, loop] : loops) {
        if (argc > 1 && std::string(argv[1]) != name) continue;
        loop();
        const auto start = std::chrono::steady_clock::now();
        const std::string result = loop();
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        std::printf("%s %.2f %s\n", name, elapsed.count() / kOps, result.c_str());
    }
}
