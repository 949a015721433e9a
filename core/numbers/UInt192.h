#pragma once
#include <algorithm>
#include <array>
#include <cstdint>

// Unsigned 192-bit integers for the exact intermediate results of decimal arithmetic: the
// product of two 96-bit coefficients, or a coefficient scaled by up to 10^28, never needs
// more. Only what the decimal code needs is here.

__extension__ typedef unsigned __int128 UInt128;

namespace uint192 {

// 10^0 ... 10^38, every power of ten that fits in 128 bits.
inline constexpr std::array<UInt128, 39> kPow10 = [] {
    std::array<UInt128, 39> table{};
    UInt128 p = 1;
    for (UInt128& entry : table) {
        entry = p;
        p *= 10;
    }
    return table;
}();

inline constexpr UInt128 kTwoTo96 = UInt128(1) << 96;

// For each k, the numbers c below this value have c x 10^k below 2^127.
inline constexpr std::array<UInt128, 39> kScaleUpLimit = [] {
    std::array<UInt128, 39> table{};
    for (size_t k = 0; k < table.size(); ++k) table[k] = ((UInt128(1) << 127) - 1) / kPow10[k] + 1;
    return table;
}();

// (hi * 2^64 + lo) / d with hi < d; the remainder goes to *rem.
inline uint64_t DivideWide(uint64_t hi, uint64_t lo, uint64_t d, uint64_t* rem) {
#if defined(__x86_64__)
    uint64_t q, r;
    __asm__("divq %4" : "=a"(q), "=d"(r) : "a"(lo), "d"(hi), "rm"(d));
    *rem = r;
    return q;
#else
    const UInt128 n = (UInt128(hi) << 64) | lo;
    *rem = uint64_t(n % d);
    return uint64_t(n / d);
#endif
}

// c % 10 without a 128-bit division.
inline uint64_t Remainder10(UInt128 c) {
    const uint64_t high = uint64_t(c >> 64), low = uint64_t(c);
    if (high == 0) return low % 10;
    return (high % 10 * 6 + low % 10) % 10;  // 2^64 = 6 (mod 10)
}

// c / 10 without a 128-bit division call.
inline UInt128 Quotient10(UInt128 c) {
    const uint64_t high = uint64_t(c >> 64), low = uint64_t(c);
    if (high == 0) return low / 10;
    uint64_t rem;
    return (UInt128(high / 10) << 64) | DivideWide(high % 10, low, 10, &rem);
}

// How many of the last digits of c, at most `max`, are zeros.
inline int TrailingZeros(UInt128 c, int max) {
    int zeros = 0;
    for (; zeros < max && (c >> 64) != 0; ++zeros) {
        if (c % 10 != 0) return zeros;
        c /= 10;
    }
    for (uint64_t small = uint64_t(c); zeros < max && small % 10 == 0; small /= 10) ++zeros;
    return zeros;
}

}  // namespace uint192

struct UInt192 {
    std::array<uint64_t, 3> w{};  // least significant word first

    static constexpr UInt192 From(UInt128 v) { return {{uint64_t(v), uint64_t(v >> 64), 0}}; }

    constexpr bool FitsIn128() const { return w[2] == 0; }
    constexpr bool FitsIn96() const { return w[2] == 0 && (w[1] >> 32) == 0; }
    constexpr UInt128 Low128() const { return (UInt128(w[1]) << 64) | w[0]; }
    constexpr bool IsZero() const { return (w[0] | w[1] | w[2]) == 0; }
    constexpr bool IsOdd() const { return (w[0] & 1) != 0; }

    friend constexpr bool operator==(const UInt192&, const UInt192&) = default;
    static constexpr int Compare(const UInt192& a, const UInt192& b) {
        for (int i = 2; i >= 0; --i)
            if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
        return 0;
    }

    // Exact product of two factors below 2^96.
    static constexpr UInt192 Multiply(UInt128 a, UInt128 b) {
        const uint64_t a0 = uint64_t(a), a1 = uint64_t(a >> 64);
        const uint64_t b0 = uint64_t(b), b1 = uint64_t(b >> 64);
        const UInt128 low = UInt128(a0) * b0;
        const UInt128 mid = UInt128(a0) * b1 + UInt128(a1) * b0;
        const UInt128 t = (low >> 64) + uint64_t(mid);
        const UInt128 high = (t >> 64) + (mid >> 64) + UInt128(a1) * b1;
        return {{uint64_t(low), uint64_t(t), uint64_t(high)}};
    }

    // this * m; the caller guarantees the product fits.
    constexpr void MultiplySmall(uint64_t m) {
        UInt128 carry = 0;
        for (uint64_t& word : w) {
            const UInt128 t = UInt128(word) * m + carry;
            word = uint64_t(t);
            carry = t >> 64;
        }
    }

    constexpr void Add(const UInt192& b) {
        UInt128 carry = 0;
        for (int i = 0; i < 3; ++i) {
            const UInt128 t = UInt128(w[i]) + b.w[i] + carry;
            w[i] = uint64_t(t);
            carry = t >> 64;
        }
    }

    // this - b, for b <= this.
    constexpr void Subtract(const UInt192& b) {
        uint64_t borrow = 0;
        for (int i = 0; i < 3; ++i) {
            const uint64_t bi = b.w[i] + borrow;
            const uint64_t next = (bi < borrow) || (w[i] < bi) ? 1 : 0;
            w[i] -= bi;
            borrow = next;
        }
    }

    // this <<= n, for n < 192; the caller guarantees the result fits.
    constexpr void ShiftLeft(int n) {
        const int words = n / 64, bits = n % 64;
        for (int i = 2; i >= 0; --i) {
            const uint64_t high = i - words >= 0 ? w[i - words] : 0;
            const uint64_t low = i - words - 1 >= 0 ? w[i - words - 1] : 0;
            w[i] = bits == 0 ? high : (high << bits) | (low >> (64 - bits));
        }
    }

    // this >>= n, for 0 < n < 192; true when rounding the shifted-out bits half to even goes up.
    constexpr bool ShiftRightRounded(int n) {
        const auto bit = [this](int i) { return (w[i / 64] >> (i % 64)) & 1; };
        bool below = false;  // any bit under the half bit
        for (int i = 0; i < n - 1 && !below; i += 64) {
            const int count = std::min(64, n - 1 - i);
            below = (w[i / 64] & (count == 64 ? ~uint64_t(0) : (uint64_t(1) << count) - 1)) != 0;
        }
        const bool half = bit(n - 1) != 0;
        const int words = n / 64, bits = n % 64;
        for (int i = 0; i < 3; ++i) {
            const uint64_t low = i + words < 3 ? w[i + words] : 0;
            const uint64_t high = i + words + 1 < 3 ? w[i + words + 1] : 0;
            w[i] = bits == 0 ? low : (low >> bits) | (high << (64 - bits));
        }
        return half && (below || IsOdd());
    }

    // this /= d; returns the remainder.
    uint64_t DivideSmall(uint64_t d) {
        uint64_t rem = 0;
        for (int i = 2; i >= 0; --i) {
            if (rem == 0 && w[i] < d) {
                rem = w[i];
                w[i] = 0;
                continue;
            }
            w[i] = uint192::DivideWide(rem, w[i], d, &rem);
        }
        return rem;
    }

    // this /= d for 0 < d < 2^96; returns the remainder.
    UInt128 Divide(UInt128 d) {
        if ((d >> 64) == 0) return DivideSmall(uint64_t(d));
        // The remainder stays below d < 2^96, so taking in 32 bits at a time fits 128 bits.
        UInt128 rem = 0;
        for (int i = 2; i >= 0; --i) {
            uint64_t quotientWord = 0;
            for (int half = 1; half >= 0; --half) {
                rem = (rem << 32) | ((w[i] >> (32 * half)) & 0xFFFFFFFFu);
                const uint64_t q = uint64_t(rem / d);
                rem -= UInt128(q) * d;
                quotientWord |= q << (32 * half);
            }
            w[i] = quotientWord;
        }
        return rem;
    }
};
