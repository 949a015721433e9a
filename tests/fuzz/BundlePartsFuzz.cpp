// The readers of a bundle's parts: the first byte chooses bundle.json (0) or one asset kind
// (1 to 6, in the order of bundles::AssetKind); the rest is the entry's content.
#include <string>

#include "platform/bundles/AssetBundle.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    if (size == 0) return 0;
    const std::string_view content = fuzz::Text(data + 1, size - 1);
    std::string error;
    const int reader = data[0] % 7;
    if (reader == 0) {
        bundles::AssetBundle::Header header;
        (void)bundles::AssetBundle::ReadHeader(content, header, error);
        return 0;
    }
    (void)bundles::AssetBundle::ReadAsset(static_cast<bundles::AssetKind>(reader - 1), "fuzz", "asset", content, error);
    return 0;
}
