#include "online/gameclient/CBuildVersion.h"

#include <cstdio>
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
    for (size_t start = 0;;) {
        size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (text.empty() || parts.size() < 3) return false;
    CBuildVersion v;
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

CBuildVersion CBuildVersion::MinValue() { return *FromString("1.01.01.000001"); }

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
