// bundlepacker BUNDLES_FOLDER TABLE_ARCHIVE STREAMING_FOLDER VERSION_RECORD
// Packs the authored bundles into the streaming-assets folder with the built-in asset list,
// the built-in table archive copy and the built-in version record. Reports each error as
// "file: message" and fails when there is any.
#include <cstdio>

#include "tools/bundlepacker/BundlePacker.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s BUNDLES_FOLDER TABLE_ARCHIVE STREAMING_FOLDER VERSION_RECORD\n", argv[0]);
        return 2;
    }
    const bundlepacker::PackOptions options{argv[1], argv[2], argv[3], argv[4]};
    const std::vector<bundlepacker::PackError> errors = bundlepacker::PackBundles(options);
    for (const auto& error : errors) std::fprintf(stderr, "%s: error: %s\n", argv[0], error.ToString().c_str());
    return errors.empty() ? 0 : 1;
}
