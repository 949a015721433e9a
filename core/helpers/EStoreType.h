#pragma once
#include <cstdint>

// The store a build is made for.
enum class EStoreType : int32_t { None = 0, AOS = 1, IOS = 2, Max = 3 };
