#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace android {

// A reference to an object made through the bridge: its class and its bridge-wide number.
struct JavaObjectRef {
    std::string className;
    int id = 0;
};

// An argument or result of a Java call: nothing (null), a flag, a whole number, a floating
// number, a text or an object.
using JavaValue = std::variant<std::monostate, bool, int64_t, double, std::string, JavaObjectRef>;

// The value as it appears in the request log: texts quoted, objects as Class#id.
std::string Describe(const JavaValue& value);

}  // namespace android
