/*
 * Asks the Android plugin through a Java call and turns its variant answer into a plain bool.
 */
#include "online/services/AppUtility.h"

#include "platform/android/AndroidJavaObject.h"
#include "platform/engine/Log.h"

bool AppUtility::IsAppInstalled(const std::string& package) {
    try {
        const android::JavaValue answer = android::AndroidJavaClass("com.yarqgames.plugins.Utility")
                                              .CallStatic("IsAppInstalled",
                                                          {android::AndroidJavaObject::CurrentActivity(), package});
        // get_if gives null when the answer holds another type, which then counts as not installed
        // instead of throwing.
        const bool* installed = std::get_if<bool>(&answer);
        return installed && *installed;
    } catch (const android::AndroidJavaException& e) {
        engine::Log::Error(std::string("IsAppInstalled: ") + e.what());
        return false;
    }
}
