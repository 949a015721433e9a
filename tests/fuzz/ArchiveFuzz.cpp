// The table archive: unzipping, decrypting and reading every table, within the size caps.
#include <span>

#include "refdata/CFileCompressor.h"
#include "refdata/CReferenceManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    // Caps small enough that a compressed bomb is refused quickly.
    static const bool limited =
        (YARQ::Engine::Utility::CFileCompressor::SetLimits({size_t(8) << 20, size_t(32) << 20}), true);
    (void)limited;
    YARQ::ReferenceTable::CReferenceManager manager;
    manager.Load(std::span<const uint8_t>(data, size));
    return 0;
}
