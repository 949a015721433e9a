/*
 * Converts raw entry bytes to UTF-8. DecodeTableText picks a decoder from the leading mark and
 * passes on the bytes behind it; the decoders turn input units into code points, and AppendUtf8
 * writes them out. Malformed input never aborts decoding: the damaged part becomes U+FFFD and
 * reading resumes after it, so the result is valid UTF-8 for any input, and empty input gives an
 * empty string.
 */
#include "refdata/TextDecoder.h"

namespace YARQ::ReferenceTable {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t c) {
    // Surrogates and values above U+10FFFF have no valid UTF-8 form. Replacing them here lets the
    // UTF-16 and UTF-32 decoders pass on such values unchecked.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // Two bytes carry 5 + 6 bits: U+00E9 becomes C3 A9.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // Three bytes carry 4 + 6 + 6 bits: U+20AC becomes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        // Four bytes carry 3 + 6 + 6 + 6 bits: U+1F600 becomes F0 9F 98 80.
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Validates UTF-8: each maximal invalid subsequence becomes one U+FFFD.
std::string DecodeUtf8(std::span<const std::uint8_t> in) {
    std::string out;
    // Enough for valid input, which keeps its length. Malformed input can outgrow it, since one
    // bad byte may become the three bytes of U+FFFD.
    out.reserve(in.size());
    std::size_t i = 0;
    while (i < in.size()) {
        std::uint8_t b = in[i];
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t c = 0;
        // Bounds for the second byte only; some lead bytes narrow them below, while later bytes
        // use the full 80 to BF.
        std::uint8_t low = 0x80, high = 0xBF;
        // C0 and C1 are left out because they could only begin overlong forms of ASCII characters.
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2, c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3, c = b & 0x0F;
            // After E0, a second byte below A0 would encode a value under U+0800 in too many
            // bytes.
            if (b == 0xE0) low = 0xA0;
            // After ED, a second byte above 9F would encode a surrogate, D800 to DFFF.
            if (b == 0xED) high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4, c = b & 0x07;
            // After F0, a second byte below 90 would be an overlong form of a value under U+10000.
            if (b == 0xF0) low = 0x90;
            // After F4, a second byte above 8F would go past U+10FFFF.
            if (b == 0xF4) high = 0x8F;
        } else {
            // Stray continuation bytes, C0, C1 and F5 to FF cannot start a sequence, so each is
            // replaced on its own.
            AppendUtf8(out, kReplacement);
            ++i;
            continue;
        }
        std::size_t taken = 1;
        bool valid = true;
        for (; taken < length; ++taken) {
            // A sequence cut off by the end of the input counts as one invalid piece, however many
            // of its bytes were present.
            if (i + taken >= in.size()) { valid = false; break; }
            std::uint8_t next = in[i + taken];
            std::uint8_t lo = taken == 1 ? low : 0x80, hi = taken == 1 ? high : 0xBF;
            if (next < lo || next > hi) { valid = false; break; }
            c = (c << 6) | (next & 0x3F);
        }
        if (valid) {
            AppendUtf8(out, c);
            i += length;
        } else {
            AppendUtf8(out, kReplacement);
            // Skips only the bytes that fitted; the one that broke the sequence is read again as a
            // possible start. E2 82 41 therefore gives U+FFFD followed by "A", and the letter is
            // not lost.
            i += taken;
        }
    }
    return out;
}

std::string DecodeUtf16(std::span<const std::uint8_t> in, bool bigEndian) {
    std::string out;
    // Reads two bytes, so callers must make sure that at + 1 is inside the input.
    auto unit = [&](std::size_t at) -> char16_t {
        return bigEndian ? static_cast<char16_t>(in[at] << 8 | in[at + 1])
                         : static_cast<char16_t>(in[at + 1] << 8 | in[at]);
    };
    std::size_t i = 0;
    while (i + 1 < in.size()) {
        char16_t u = unit(i);
        // Advances past the first unit before looking at the second, so an unpaired high surrogate
        // consumes only itself.
        i += 2;
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 < in.size()) {
                char16_t v = unit(i);
                if (v >= 0xDC00 && v <= 0xDFFF) {
                    i += 2;
                    // Each surrogate supplies ten bits: D83D DE00 gives 10000 + (3D << 10) + 200 =
                    // 1F600, all in hex.
                    AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (v - 0xDC00));
                    continue;
                }
            }
            // A high surrogate without a low one after it, or at the end of the input. The unit
            // that followed has not been consumed and is decoded in the next round.
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);  // a lone low surrogate becomes U+FFFD there
        }
    }
    // An odd number of bytes leaves half a unit, reported as one replacement character.
    if (i < in.size()) AppendUtf8(out, kReplacement);
    return out;
}

std::string DecodeUtf32(std::span<const std::uint8_t> in, bool bigEndian) {
    std::string out;
    std::size_t i = 0;
    for (; i + 3 < in.size(); i += 4) {
        // The bytes are widened to char32_t before shifting, so a top byte of 80 or more does not
        // shift into the sign bit of an int.
        char32_t c = bigEndian ? (char32_t{in[i]} << 24 | char32_t{in[i + 1]} << 16 | char32_t{in[i + 2]} << 8 | in[i + 3])
                               : (char32_t{in[i + 3]} << 24 | char32_t{in[i + 2]} << 16 | char32_t{in[i + 1]} << 8 | in[i]);
        AppendUtf8(out, c);
    }
    // One to three leftover bytes become a single U+FFFD.
    if (i < in.size()) AppendUtf8(out, kReplacement);
    return out;
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> mark) {
    // Inputs shorter than the mark cannot match, and the check keeps the indexing below in range.
    if (bytes.size() < mark.size()) return false;
    std::size_t i = 0;
    for (std::uint8_t b : mark)
        if (bytes[i++] != b) return false;
    return true;
}

}  // namespace

std::string DecodeTableText(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF})) return DecodeUtf8(bytes.subspan(3));
    // Must be tested before the two-byte mark FF FE, which is its prefix; in the other order,
    // little-endian UTF-32 would be decoded as UTF-16. As a consequence, little-endian UTF-16 text
    // whose first character is U+0000 is taken for UTF-32.
    if (StartsWith(bytes, {0xFF, 0xFE, 0x00, 0x00})) return DecodeUtf32(bytes.subspan(4), false);
    if (StartsWith(bytes, {0x00, 0x00, 0xFE, 0xFF})) return DecodeUtf32(bytes.subspan(4), true);
    if (StartsWith(bytes, {0xFF, 0xFE})) return DecodeUtf16(bytes.subspan(2), false);
    if (StartsWith(bytes, {0xFE, 0xFF})) return DecodeUtf16(bytes.subspan(2), true);
    return DecodeUtf8(bytes);
}

}  // namespace YARQ::ReferenceTable
