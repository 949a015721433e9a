#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "refdata/CReferenceManager.h"

namespace YARQ::ReferenceTable {

// One common-configuration number read as the tables' reader reads it (defaultValue when the
// key is missing or does not read), kept until the tables change: a value asked for every frame
// is then neither looked up by its key nor parsed again, and a reloaded or replaced table is
// still seen at the next ask.
template <class T>
class CommonConfigValue {
public:
    CommonConfigValue(std::string key, T defaultValue) : key_(std::move(key)), default_(defaultValue) {}

    T Get() const {
        const CReferenceManager& tables = References();
        if (tables.version() != version_) {
            value_ = tables.ReadCommonConfig<T>(key_).value_or(default_);
            version_ = tables.version();
        }
        return value_;
    }

private:
    std::string key_;
    T default_;
    // No manager has version 0, so the first ask reads.
    mutable std::uint64_t version_ = 0;
    mutable T value_{};
};

}  // namespace YARQ::ReferenceTable
