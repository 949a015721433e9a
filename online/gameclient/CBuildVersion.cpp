/*
 * Turns dotted version texts into four numbers and back into text or one packed integer. Create
 * does the parsing; FromString and Convert wrap it and differ in how they report failure, and the
 * fixed versions go through the same path.
 */
#include "online/gameclient/CBuildVersion.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "core/numbers/IntegerText.h"

namespace YARQ::WebEngine::NetworkCommon {
namespace {

template <class T>
bool ReadNumber(std::string_view text, T& out) {
    return IntegerText::TryRead(text, out);
}

}  // namespace

bool CBuildVersion::Create(std::string_view text) {
    std::vector<std::string_view> parts;
    // Splits at each dot and keeps empty pieces: "1.01.01" gives three parts, and an empty text
    // gives one empty part.
    for (size_t start = 0;;) {
        size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (text.empty() || parts.size() < 3) return false;
    CBuildVersion v;
    // A text without a fourth part means build 1, so "1.01.01" equals "1.01.01.000001".
    v.BuildNum = 1;
    if (!ReadNumber(parts[0], v.PreVersion) || !ReadNumber(parts[1], v.MajorVersion) ||
        !ReadNumber(parts[2], v.MinorVersion))
        return false;
    if (parts.size() >= 4 && !ReadNumber(parts[3], v.BuildNum)) return false;
    *this = v;
    return true;
}

std::optional<CBuildVersion> CBuildVersion::FromString(std::string_view text) {
    CBuildVersion v;
    if (!v.Create(text)) return std::nullopt;
    return v;
}

std::optional<CBuildVersion> CBuildVersion::Convert(std::string_view text) {
    if (text.empty()) return std::nullopt;
    auto version = FromString(text);
    if (!version) throw std::invalid_argument("Invalid BuildVersion : " + std::string(text));
    return version;
}

// The dereference relies on the literal parsing; these three texts must keep at least three
// numeric parts that fit their fields.
CBuildVersion CBuildVersion::MinValue() { return *FromString("1.01.01.000001"); }
CBuildVersion CBuildVersion::MaxValue() { return *FromString("99.99.99.999999"); }
CBuildVersion CBuildVersion::LQABuildVersion() { return *FromString("0.0.0.0"); }

int32_t CBuildVersion::ToInt32() const {
    // 1.01.01 gives (1 << 24) + (1 << 16) + 1 = 16842753.
    return static_cast<int32_t>((static_cast<uint32_t>(PreVersion) << 24) | (static_cast<uint32_t>(MajorVersion) << 16)) +
           MinorVersion;
}

int64_t CBuildVersion::ToInt64() const {
    // 1.01.01.000001 becomes 0x0101000100000001: eight bits each for pre and major, sixteen for
    // minor, thirty-two for build.
    return static_cast<int64_t>((static_cast<uint64_t>(PreVersion) << 56) + (static_cast<uint64_t>(MajorVersion) << 48) +
                                (static_cast<uint64_t>(static_cast<int64_t>(MinorVersion)) << 32) +
                                static_cast<uint64_t>(static_cast<int64_t>(BuildNum)));
}

std::string CBuildVersion::ToString() const {
    char text[32];
    std::snprintf(text, sizeof text, "%u.%02u.%02d", PreVersion, MajorVersion, MinorVersion);
    return text;
}

std::string CBuildVersion::ToDetailString() const {
    char text[48];
    std::snprintf(text, sizeof text, "%s.%06d", ToString().c_str(), BuildNum);
    return text;
}

}  // namespace YARQ::WebEngine::NetworkCommon
