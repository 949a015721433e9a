#pragma once
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/AndroidRequest.h"

namespace android {

// A failed Java call (missing field, refused call, injected failure).
class AndroidJavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The stand-in for the Java side of Android: it records every request in order and answers
// the few that have results (see docs/android.md). Process-wide; safe from any thread.
class AndroidBridge {
public:
    // The engine's player class, whose static "currentActivity" is the running activity.
    static constexpr const char* PlayerClass = "whisk.engine.Player";

    static std::vector<AndroidRequest> Requests();
    // Forgets the requests and injected failures, and restarts object numbering.
    static void Reset();
    // Makes the next request naming `method` throw AndroidJavaException (after it is recorded).
    static void FailNext(std::string method);
    // What the maker's plugin answers to "IsAppInstalled" for a package (false unless set).
    static void SetAppInstalled(std::string package, bool installed);

    // Used by AndroidJavaObject and AndroidJavaClass.
    static JavaObjectRef NewObject(std::string className, std::vector<JavaValue> args);
    static JavaValue Request(AndroidRequest request);

private:
    static JavaValue Answer(const AndroidRequest& request);
    static std::mutex mutex_;
};

}  // namespace android
