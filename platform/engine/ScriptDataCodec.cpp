/*
 * Parses the text forms of vectors, colours and rectangles. The typed parsers strip the enclosing
 * characters with Inner, read the numbers into a local array and assign the result only when all
 * were read, so a failure leaves the caller's value untouched.
 */
#include "platform/engine/ScriptDataCodec.h"

#include <array>
#include <charconv>

namespace engine::scriptdata {

namespace {
bool ParseFloat(std::string_view text, float& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return false;
    // from_chars does not accept a leading plus sign.
    if (text.front() == '+') text.remove_prefix(1);
    // from_chars always reads a dot as decimal point, whatever the locale.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up: "1.5x" fails.
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

bool ParseFloats(std::string_view text, float* out, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const size_t comma = text.find(',');
        // A comma must follow each number except the last, so both "1, 2" and "1, 2, 3, 4" fail
        // for a count of 3. Numbers read before a failure are already in out.
        if ((comma == std::string_view::npos) != (i + 1 == count)) return false;
        if (!ParseFloat(text.substr(0, comma), out[i])) return false;
        if (comma != std::string_view::npos) text.remove_prefix(comma + 1);
    }
    return true;
}

std::string_view Inner(std::string_view text, size_t dropFront) {
    // Too short to hold both the front part and the closing character.
    if (text.size() < dropFront + 1) return {};
    return text.substr(dropFront, text.size() - dropFront - 1);
}

bool ParseVector2(std::string_view text, Vector2& v) {
    std::array<float, 2> n{};
    if (!ParseFloats(Inner(text, 1), n.data(), 2)) return false;
    v = {n[0], n[1]};
    return true;
}

bool ParseVector3(std::string_view text, Vector3& v) {
    std::array<float, 3> n{};
    if (!ParseFloats(Inner(text, 1), n.data(), 3)) return false;
    v = {n[0], n[1], n[2]};
    return true;
}

bool ParseVector4(std::string_view text, Vector4& v) {
    std::array<float, 4> n{};
    if (!ParseFloats(Inner(text, 1), n.data(), 4)) return false;
    v = {n[0], n[1], n[2], n[3]};
    return true;
}

bool ParseColor(std::string_view text, Color& c) {
    // Alpha stays 1 for the RGB form, which fills only the first three.
    std::array<float, 4> n{0, 0, 0, 1};
    const bool alpha = text.find("RGBA") != std::string_view::npos;
    // The front cut includes the bracket: "RGB(1, 0, 0)" loses 4 characters and the last one,
    // leaving "1, 0, 0".
    if (!ParseFloats(Inner(text, alpha ? 5 : 4), n.data(), alpha ? 4 : 3)) return false;
    c = {n[0], n[1], n[2], n[3]};
    return true;
}

bool ParseRect(std::string_view text, Rect& r) {
    std::string_view inner = Inner(text, 1);
    std::array<float, 4> n{};
    for (size_t i = 0; i < 4; ++i) {
        const size_t comma = inner.find(',');
        if ((comma == std::string_view::npos) != (i == 3)) return false;
        std::string_view part = inner.substr(0, comma);
        // The label before the colon is not compared with anything; position decides, so the
        // second part is y whatever it is called.
        const size_t colon = part.find(':');
        if (colon == std::string_view::npos || !ParseFloats(part.substr(colon + 1), &n[i], 1)) return false;
        if (comma != std::string_view::npos) inner.remove_prefix(comma + 1);
    }
    r = {n[0], n[1], n[2], n[3]};
    return true;
}

}  // namespace engine::scriptdata
