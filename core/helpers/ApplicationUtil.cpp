#include "core/helpers/ApplicationUtil.h"

#include "platform/android/AndroidJavaObject.h"
#include "platform/engine/Log.h"

using android::AndroidJavaClass;
using android::AndroidJavaObject;

bool ApplicationUtil::OpenURL(const std::string& url) {
    if (url.empty()) return true;
    try {
        const AndroidJavaClass intentClass("android.content.Intent");
        const android::JavaValue uri = AndroidJavaClass("android.net.Uri").CallStatic("parse", {url});
        const AndroidJavaObject intent("android.content.Intent", {intentClass.GetStatic("ACTION_VIEW"), uri});
        const AndroidJavaObject activity = AndroidJavaObject::CurrentActivity();
        activity.Call("startActivity", {intent});
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("OpenURL failed: ") + e.what());
        return false;
    }
}
