// The asset list (".av"): every line read, a malformed one refusing the list with its reason;
// then the lookup built from it.
#include <stdexcept>

#include "content/bundles/AssetVersionData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    try {
        const YARQAssets::AssetVersionList list = YARQAssets::AssetVersions::Load(std::span(data, size));
        for (const auto& [name, entry] : list) (void)YARQAssets::AssetVersionData::IsSafeFileName(entry.filename);
    } catch (const std::invalid_argument&) {
        // The reader's way of refusing a list.
    }
    return 0;
}
