/*
 * Turns calls on Java objects and classes into AndroidRequest values and hands them to
 * AndroidBridge, whose answers and exceptions pass straight back to the caller. An object is
 * addressed by class and number, a class by its name alone.
 */
#include "platform/android/AndroidJavaObject.h"

namespace android {

namespace {
std::string Target(const JavaObjectRef& ref) { return ref.className + "#" + std::to_string(ref.id); }
}  // namespace

AndroidJavaObject::AndroidJavaObject(std::string className, std::vector<JavaValue> args)
    : ref_(AndroidBridge::NewObject(std::move(className), std::move(args))) {}

JavaValue AndroidJavaObject::Call(std::string_view method, std::vector<JavaValue> args) const {
    return AndroidBridge::Request({AndroidRequest::Kind::Call, Target(ref_), std::string(method), std::move(args)});
}

AndroidJavaObject AndroidJavaObject::CurrentActivity() {
    const JavaValue activity = AndroidJavaClass(AndroidBridge::PlayerClass).GetStatic("currentActivity");
    // Wraps the reference the bridge answered, so no construction is logged, just the static read.
    return AndroidJavaObject(std::get<JavaObjectRef>(activity));
}

JavaValue AndroidJavaClass::GetStatic(std::string_view field) const {
    return AndroidBridge::Request({AndroidRequest::Kind::StaticField, className_, std::string(field), {}});
}

JavaValue AndroidJavaClass::CallStatic(std::string_view method, std::vector<JavaValue> args) const {
    return AndroidBridge::Request({AndroidRequest::Kind::StaticCall, className_, std::string(method), std::move(args)});
}

}  // namespace android
