/*
 * Opens Android's share chooser with a subject and plain text by building an ACTION_SEND intent
 * through Java calls. The intent must be filled before createChooser wraps it. True means only
 * that the chooser was started, not that anything was shared; an exception on the way is logged
 * and gives false.
 */
#include "core/helpers/Utility.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/engine/Log.h"

using android::AndroidJavaClass;
using android::AndroidJavaObject;

bool Utility::Share(const std::string& subject, const std::string& text) {
    try {
        const AndroidJavaClass intentClass("android.content.Intent");
        const AndroidJavaObject intent("android.content.Intent");
        intent.Call("setAction", {intentClass.GetStatic("ACTION_SEND")});
        intent.Call("setType", {std::string("text/plain")});
        intent.Call("putExtra", {intentClass.GetStatic("EXTRA_SUBJECT"), subject});
        intent.Call("putExtra", {intentClass.GetStatic("EXTRA_TEXT"), text});
        const AndroidJavaObject activity = AndroidJavaObject::CurrentActivity();
        const android::JavaValue chooser = intentClass.CallStatic("createChooser", {intent, std::string("Share Via")});
        activity.Call("startActivity", {chooser});
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Share failed: ") + e.what());
        return false;
    }
}
