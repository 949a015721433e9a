/*
 * Writes a Java value as text by visiting the variant with one overload for each alternative.
 */
#include "platform/android/JavaValue.h"

#include <sstream>

namespace android {

std::string Describe(const JavaValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int64_t n) const { return std::to_string(n); }
        std::string operator()(double d) const {
            // A stream drops trailing zeros and keeps six significant digits: 0.5 stays "0.5",
            // where std::to_string gives "0.500000".
            std::ostringstream out;
            out << d;
            return out.str();
        }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const JavaObjectRef& r) const { return r.className + "#" + std::to_string(r.id); }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace android
