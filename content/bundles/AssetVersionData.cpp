/*
 * Turns the bytes of an asset list into a dictionary keyed by bundle name. Load cuts the text into
 * lines and passes each to GetData, which splits it at commas, reads the fields in the order given
 * by Fields() and checks the file name. Errors travel up as std::invalid_argument, and Load puts
 * the line number in front. Since the list is local to Load, a bad line discards everything read
 * before it.
 */
#include "content/bundles/AssetVersionData.h"

#include <stdexcept>
#include <algorithm>
#include <array>

#include "core/numbers/IntegerText.h"
#include "platform/engine/Fields.h"

namespace YARQAssets {
namespace {

// The first fields of a line (those after the last kept one are ignored); answers how many.
template <size_t N>
size_t SplitFirst(std::string_view text, char separator, std::array<std::string_view, N>& parts) {
    // With N = 5, "1,a,2,h,x,y" fills "1", "a", "2", "h", "x" and answers 5; an empty text still
    // counts as one empty field.
    size_t count = 0;
    for (size_t start = 0; count < N;) {
        size_t at = text.find(separator, start);
        parts[count++] = text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return count;
}

// One field of a line into its member; the reason when it does not read.
std::optional<std::string> ReadField(std::string_view text, int32_t& out) {
    int32_t value = 0;
    if (!IntegerText::TryRead(text, value)) return "\"" + std::string(text) + "\" is not a whole number";
    out = value;
    return std::nullopt;
}
std::optional<std::string> ReadField(std::string_view text, std::string& out) {
    out = std::string(text);
    return std::nullopt;
}
std::optional<std::string> ReadField(std::string_view text, std::optional<std::string>& out) {
    // A fifth field sets the member even when empty: "1,a,2,h," gives an empty string, "1,a,2,h"
    // leaves it unset.
    out = std::string(text);
    return std::nullopt;
}

// Only the last extension is cut: "ui/main.v2.bin" becomes "main.v2", and a name without a dot
// stays whole.
std::string BundleName(std::string_view filename) {
    size_t slash = filename.find_last_of("/\\");
    if (slash != std::string_view::npos) filename.remove_prefix(slash + 1);
    size_t dot = filename.rfind('.');
    return std::string(dot == std::string_view::npos ? filename : filename.substr(0, dot));
}

}  // namespace

bool AssetVersionData::IsSafeFileName(std::string_view filename) {
    if (filename.empty()) return false;
    // The bound includes the end of the name, so "a/" gets a second, empty part at index 2 and is
    // refused.
    for (size_t start = 0; start <= filename.size();) {
        size_t slash = filename.find('/', start);
        if (slash == std::string_view::npos) slash = filename.size();
        const std::string_view part = filename.substr(start, slash - start);
        start = slash + 1;
        if (part.empty() || part.front() == '.') return false;
        for (char c : part)
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
                  c == '@' || c == '^' || c == '-'))
                return false;
    }
    return true;
}

std::optional<AssetVersionData> AssetVersionData::GetData(std::string_view line) {
    if (line.empty()) return std::nullopt;
    std::array<std::string_view, 5> fields;
    const size_t count = SplitFirst(line, ',', fields);
    if (count < 4) throw std::invalid_argument("fewer than four fields");
    AssetVersionData data;
    engine::VisitFieldsIndexed(data, [&](std::size_t i, std::string_view name, auto& member) {
        // With four fields, index 4 is skipped and lookuptable keeps its default.
        if (i >= count) return;
        if (std::optional<std::string> error = ReadField(fields[i], member))
            throw std::invalid_argument(std::string(name) + " " + *error);
    });
    if (!IsSafeFileName(data.filename))
        throw std::invalid_argument("file name \"" + data.filename + "\" is not a safe bundle name");
    return data;
}

AssetVersionList AssetVersions::Load(std::span<const uint8_t> data) {
    AssetVersionList list;
    std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    // Left in place, the mark would become part of the first line's version field.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    list.reserve(size_t(std::count(text.begin(), text.end(), '\n')) + 1);
    size_t start = 0;
    // Blank lines are counted too, so the reported number matches the line in the list. A final
    // line break yields one last empty line, which adds no entry.
    for (int lineNumber = 1; start <= text.size(); ++lineNumber) {
        size_t end = text.find_first_of("\r\n", start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        std::optional<AssetVersionData> entry;
        try {
            entry = AssetVersionData::GetData(line);
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument("line " + std::to_string(lineNumber) + ": " + e.what());
        }
        if (entry) {
            // The name is built in its own statement because the next one moves the entry away.
            std::string name = BundleName(entry->filename);
            list.Add(std::move(name), std::move(*entry));
        }
        if (end == std::string_view::npos) break;
        // A "\r\n" pair is one break: in "a\r\nb" end is 1 and the next line starts at 3; in
        // "a\rb" it starts at 2.
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return list;
}

}  // namespace YARQAssets
