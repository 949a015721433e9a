/*
 * Builds the log text of a request; a call without arguments keeps its parentheses, as in
 * "Intent#2.show()".
 */
#include "platform/android/AndroidRequest.h"

namespace android {

std::string AndroidRequest::ToString() const {
    if (kind == Kind::StaticField) return target + "." + method;
    std::string out = target + "." + method + "(";
    for (std::size_t i = 0; i < args.size(); ++i) out += (i ? ", " : "") + Describe(args[i]);
    return out + ")";
}

}  // namespace android
