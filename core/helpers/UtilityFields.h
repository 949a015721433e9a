#pragma once
// Utility's deep copy through a type's field list, apart from Utility.h so that only the files
// that copy such objects compile the field machinery.
#include <string_view>

#include "core/helpers/Utility.h"
#include "platform/engine/Fields.h"

template <class T>
T Utility::CopyClassRecursive(const T& value) {
    T copy = value;
    if constexpr (engine::Reflected<T>)
        engine::VisitFields(copy, [](std::string_view, auto& field) { field = CopyClassRecursive(field); });
    return copy;
}
