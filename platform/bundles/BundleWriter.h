#pragma once
#include <string>
#include <utility>
#include <vector>

namespace bundles {

// Writes the bundle archive form that AssetBundle reads: "bundle.json" first, then the given
// entries in order. Entry times are fixed, so the same content always gives the same bytes
// (and the same hash).
class BundleWriter {
public:
    using Entry = std::pair<std::string, std::string>;  // path inside the bundle, bytes
    // The archive bytes, or empty with the reason in error.
    static std::string Write(const std::string& name, const std::vector<std::string>& scenePaths,
                             const std::vector<Entry>& entries, std::string& error);
};

}  // namespace bundles
