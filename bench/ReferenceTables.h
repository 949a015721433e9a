#pragma once

#include <cstdio>
#include <cstdlib>

#include "platform/engine/Resources.h"
#include "refdata/CReferenceManager.h"

namespace bench {

// Loads the built reference tables ("Data/table") for a benchmark's world. A benchmark cannot
// run without them, so a missing or unreadable archive ends the program with the reason.
inline void LoadReferenceTables() {
    const auto archive = engine::Resources::LoadBytes("Data/table");
    if (!archive) {
        std::fprintf(stderr, "the reference tables \"Data/table\" are missing: build the data first\n");
        std::exit(EXIT_FAILURE);
    }
    if (!YARQ::ReferenceTable::References().Load(*archive)) {
        std::fprintf(stderr, "the reference tables do not load: %s\n",
                     YARQ::ReferenceTable::References().lastLoadError().c_str());
        std::exit(EXIT_FAILURE);
    }
}

}  // namespace bench
