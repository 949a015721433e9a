#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/AndroidBridge.h"

namespace android {

// A Java object reached through the bridge.
class AndroidJavaObject {
public:
    // Makes a new object of the class with the constructor taking `args`.
    explicit AndroidJavaObject(std::string className, std::vector<JavaValue> args = {});
    explicit AndroidJavaObject(JavaObjectRef ref) : ref_(std::move(ref)) {}

    const std::string& className() const { return ref_.className; }
    const JavaObjectRef& ref() const { return ref_; }
    operator JavaValue() const { return ref_; }

    // Calls a method of the object; throws AndroidJavaException when the call fails.
    JavaValue Call(std::string_view method, std::vector<JavaValue> args = {}) const;

    // The running activity: the static "currentActivity" of the engine's player class.
    static AndroidJavaObject CurrentActivity();

private:
    JavaObjectRef ref_;
};

// A Java class: its static fields and methods.
class AndroidJavaClass {
public:
    explicit AndroidJavaClass(std::string className) : className_(std::move(className)) {}

    const std::string& className() const { return className_; }
    JavaValue GetStatic(std::string_view field) const;
    JavaValue CallStatic(std::string_view method, std::vector<JavaValue> args = {}) const;

private:
    std::string className_;
};

}  // namespace android
