// The localisation file: comma-separated text imported into a language source, both ways.
#include <string>

#include "platform/localization/LanguageSource.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string text(fuzz::Text(data, size));
    for (auto mode : {localization::LanguageSource::ImportMode::Replace, localization::LanguageSource::ImportMode::Merge}) {
        // A new source for each mode, so Merge starts from an empty one and not from what Replace
        // imported.
        localization::LanguageSource source;
        // The lookups run only when this result tests false, and then once for each language
        // index.
        if (source.Import(text, mode)) continue;
        for (int i = 0; i < static_cast<int>(source.languages().size()); ++i) (void)source.Translation("Key", i);
    }
    return 0;
}
