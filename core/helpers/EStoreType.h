#pragma once
#include <cstdint>
#include <string>

// The store a build is made for.
enum class EStoreType : int32_t { None = 0, AOS = 1, IOS = 2, Max = 3 };

// The value's name ("AOS"), or its number for a value without a name.
inline std::string StoreTypeName(EStoreType type) {
    switch (type) {
        case EStoreType::None: return "None";
        case EStoreType::AOS: return "AOS";
        case EStoreType::IOS: return "IOS";
        case EStoreType::Max: return "Max";
    }
    return std::to_string(static_cast<int32_t>(type));
}
