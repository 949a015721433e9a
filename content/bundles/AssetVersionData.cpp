#include "content/bundles/AssetVersionData.h"

#include <stdexcept>
#include <vector>

#include "core/numbers/IntegerText.h"

namespace YARQAssets {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// One field of a line into its member; false when it does not read.
bool ReadField(std::string_view text, int32_t& out) { return IntegerText::TryRead(text, out); }
bool ReadField(std::string_view text, std::string& out) {
    out = std::string(text);
    return true;
}
bool ReadField(std::string_view text, std::optional<std::string>& out) {
    out = std::string(text);
    return true;
}

std::string BundleName(std::string_view filename) {
    size_t slash = filename.find_last_of("/\\");
    if (slash != std::string_view::npos) filename.remove_prefix(slash + 1);
    size_t dot = filename.rfind('.');
    return std::string(dot == std::string_view::npos ? filename : filename.substr(0, dot));
}

}  // namespace

std::optional<AssetVersionData> AssetVersionData::GetData(std::string_view line) {
    if (line.empty()) return std::nullopt;
    std::vector<std::string_view> fields = Split(line, ',');
    if (fields.size() < 4) throw std::invalid_argument("malformed asset-list line: " + std::string(line));
    AssetVersionData data;
    bool read = true;
    engine::VisitFieldsIndexed(data, [&](std::size_t i, std::string_view, auto& member) {
        if (i < fields.size()) read = read && ReadField(fields[i], member);
    });
    if (!read) throw std::invalid_argument("malformed asset-list line: " + std::string(line));
    return data;
}

AssetVersionList AssetVersions::Load(std::span<const uint8_t> data) {
    AssetVersionList list;
    std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (auto entry = AssetVersionData::GetData(line)) list.Add(BundleName(entry->filename), *entry);
        if (end == std::string_view::npos) break;
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return list;
}

}  // namespace YARQAssets
