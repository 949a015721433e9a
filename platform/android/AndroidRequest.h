#pragma once
#include <string>
#include <vector>

#include "platform/android/JavaValue.h"

namespace android {

// One request the game made of Android: a construction ("<init>"), a static read or call on a
// class, or a call on an object.
struct AndroidRequest {
    enum class Kind { Construct, StaticField, StaticCall, Call };

    Kind kind = Kind::Call;
    std::string target;  // a class name for statics and constructions, else "Class#id"
    std::string method;  // method or static field name; "<init>" for a construction
    std::vector<JavaValue> args;

    // "target.method(arg, ...)" ("target.field" for a static read), the form tests compare.
    std::string ToString() const;
};

}  // namespace android
