#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/FieldsFwd.h"
#include "refdata/OrderedDictionary.h"

namespace YARQAssets {

// One line of an asset list (".av"): "version,filename,revision,hash[,name:name...]".
struct AssetVersionData {
    int32_t version = 0;
    std::string filename;
    int32_t revision = 0;
    std::string hash;
    std::optional<std::string> lookuptable;

    // The line's fields, in order; the last one is optional.
    template <class A = AssetVersionData>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("version", &A::version), engine::F("filename", &A::filename),
                                 engine::F("revision", &A::revision), engine::F("hash", &A::hash),
                                 engine::F("lookuptable", &A::lookuptable));
    }

    // The parsed line; nothing for an empty line. Throws std::invalid_argument (with the
    // reason) for a line with fewer than four fields, a version or revision that is not a whole
    // number, or a file name that would leave the bundle folder: it must be "/"-joined parts of
    // [A-Za-z0-9._@^-], none of them empty or beginning with "." (so no "." or ".." either).
    static std::optional<AssetVersionData> GetData(std::string_view line);
    static bool IsSafeFileName(std::string_view filename);
};

// A whole asset list keyed by bundle name (the file name without folder and last extension);
// lines in list order; the first line of a name wins.
using AssetVersionList = OrderedDictionary<std::string, AssetVersionData>;

class AssetVersions {
public:
    static constexpr const char* FILE_EXTENTION = ".av";
    // Throws std::invalid_argument ("line N: reason") for a malformed line; nothing of the
    // list is kept then. A leading UTF-8 byte-order mark is skipped.
    static AssetVersionList Load(std::span<const uint8_t> data);
};

}  // namespace YARQAssets
