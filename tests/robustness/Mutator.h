#pragma once
// Deterministic damage for the input-boundary checks: each case takes a valid input and
// breaks it in one to a few random ways (bit flips, overwritten, inserted or removed bytes,
// cuts, repeated chunks, bytes the formats treat specially).
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace robustness {

class Mutator {
public:
    explicit Mutator(std::uint32_t seed, std::string specials = DefaultSpecials())
        : m_random(seed), m_specials(std::move(specials)) {}

    // The characters the text formats give a meaning to, a zero byte and a stray UTF-8 byte.
    static std::string DefaultSpecials() {
        static constexpr char kSpecials[] = "\"{}[],:;#.-+eE0123456789\\\n\r\0\xff";
        return std::string(kSpecials, sizeof kSpecials - 1);
    }

    std::size_t Below(std::size_t bound) {
        return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(m_random);
    }
    bool OneIn(std::size_t n) { return Below(n) == 0; }
    std::mt19937& engine() { return m_random; }

    // A damaged copy of input: 1 to 4 random edits.
    std::string Mutate(std::string_view input) {
        std::string out(input);
        for (std::size_t edits = 1 + Below(4); edits > 0; --edits) Edit(out);
        return out;
    }
    std::vector<std::uint8_t> Mutate(const std::vector<std::uint8_t>& input) {
        std::string out = Mutate(std::string_view(reinterpret_cast<const char*>(input.data()), input.size()));
        return {out.begin(), out.end()};
    }

    // Random bytes, mostly from the special characters.
    std::string Noise(std::size_t maxLength) {
        std::string out(Below(maxLength + 1), '\0');
        for (char& c : out) c = RandomByte();
        return out;
    }

private:
    char RandomByte() {
        return OneIn(2) && !m_specials.empty() ? m_specials[Below(m_specials.size())] : static_cast<char>(Below(256));
    }

    void Edit(std::string& s) {
        const std::size_t at = Below(s.size() + 1);
        switch (Below(7)) {
            case 0:  // flip a bit
                if (!s.empty()) s[std::min(at, s.size() - 1)] ^= static_cast<char>(1u << Below(8));
                break;
            case 1:  // overwrite a byte
                if (!s.empty()) s[std::min(at, s.size() - 1)] = RandomByte();
                break;
            case 2:  // insert a few bytes
                s.insert(at, Noise(8));
                break;
            case 3:  // remove a range
                s.erase(at, 1 + Below(16));
                break;
            case 4:  // cut the rest
                s.resize(at);
                break;
            case 5: {  // repeat a chunk
                const std::string chunk = s.substr(at, 1 + Below(32));
                s.insert(Below(s.size() + 1), chunk);
                break;
            }
            default:  // swap two bytes
                if (!s.empty()) std::swap(s[std::min(at, s.size() - 1)], s[Below(s.size())]);
                break;
        }
    }

    std::mt19937 m_random;
    std::string m_specials;
};

}  // namespace robustness
