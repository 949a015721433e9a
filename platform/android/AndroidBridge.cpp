/*
 * Plays the Java side for the game's calls: requests are logged, then either fail on demand or get
 * an answer made up here. Request is the single entry for constructions, static reads and calls;
 * it appends to the log, consumes a matching injected failure by throwing, and otherwise asks
 * Answer. The log, failures, installed packages and object counter are file-wide state under one
 * mutex, which Answer and MakeRef expect to be held already.
 */
#include "platform/android/AndroidBridge.h"

#include <algorithm>
#include <map>

namespace android {

namespace {

std::vector<AndroidRequest> s_requests;
std::vector<std::string> s_failures;
std::map<std::string, bool, std::less<>> s_installedApps;
int s_nextId = 1;

// Static text fields the game reads, with their values on a device.
const std::map<std::string, std::string, std::less<>>& StaticTexts() {
    static const std::map<std::string, std::string, std::less<>> texts = {
        {"android.content.Intent.ACTION_SEND", "android.intent.action.SEND"},
        {"android.content.Intent.ACTION_VIEW", "android.intent.action.VIEW"},
        {"android.content.Intent.EXTRA_SUBJECT", "android.intent.extra.SUBJECT"},
        {"android.content.Intent.EXTRA_TEXT", "android.intent.extra.TEXT"},
        {"android.content.Context.VIBRATOR_SERVICE", "vibrator"},
        {"android.content.Context.LOCATION_SERVICE", "location"},
    };
    return texts;
}

// Numbers go to every reference handed out, not to distinct objects: after Reset, reading
// currentActivity twice gives #1 and then #2.
JavaObjectRef MakeRef(std::string className) { return {std::move(className), s_nextId++}; }

}  // namespace

std::mutex AndroidBridge::mutex_;

std::vector<AndroidRequest> AndroidBridge::Requests() {
    std::lock_guard lock(mutex_);
    return s_requests;
}

void AndroidBridge::Reset() {
    std::lock_guard lock(mutex_);
    s_requests.clear();
    s_failures.clear();
    // Installed packages are forgotten too, so IsAppInstalled answers false again.
    s_installedApps.clear();
    s_nextId = 1;
}

void AndroidBridge::SetAppInstalled(std::string package, bool installed) {
    std::lock_guard lock(mutex_);
    s_installedApps[std::move(package)] = installed;
}

void AndroidBridge::FailNext(std::string method) {
    std::lock_guard lock(mutex_);
    // Entries add up: naming the same method twice fails its next two requests. "<init>" fails the
    // next construction, whatever its class.
    s_failures.push_back(std::move(method));
}

JavaObjectRef AndroidBridge::NewObject(std::string className, std::vector<JavaValue> args) {
    JavaValue made = Request({AndroidRequest::Kind::Construct, std::move(className), "<init>", std::move(args)});
    // A construction is answered with a reference or throws, so the get finds the right
    // alternative.
    return std::get<JavaObjectRef>(made);
}

JavaValue AndroidBridge::Request(AndroidRequest request) {
    std::lock_guard lock(mutex_);
    // Logged before the failure test so that a refused request still shows up in Requests().
    s_requests.push_back(request);
    const auto failure = std::find(s_failures.begin(), s_failures.end(), request.method);
    if (failure != s_failures.end()) {
        s_failures.erase(failure);
        throw AndroidJavaException(request.ToString() + " failed");
    }
    return Answer(request);
}

JavaValue AndroidBridge::Answer(const AndroidRequest& request) {
    using Kind = AndroidRequest::Kind;
    switch (request.kind) {
        case Kind::Construct:
            return MakeRef(request.target);
        case Kind::StaticField: {
            if (request.target == PlayerClass && request.method == "currentActivity")
                return MakeRef("android.app.Activity");
            // The key is class, dot, field: android.content.Intent with EXTRA_TEXT finds
            // "android.intent.extra.TEXT". An unknown field throws, while unknown calls below just
            // answer null.
            const auto text = StaticTexts().find(request.target + "." + request.method);
            if (text == StaticTexts().end()) throw AndroidJavaException("no static field " + request.ToString());
            return text->second;
        }
        case Kind::StaticCall:
            if (request.target == "android.content.Intent" && request.method == "createChooser")
                return MakeRef("android.content.Intent");
            if (request.target == "android.net.Uri" && request.method == "parse") return MakeRef("android.net.Uri");
            if (request.target == "com.yarqgames.plugins.Utility" && request.method == "IsAppInstalled" &&
                request.args.size() == 2) {
                // The package name is the second argument; one of another type, or a package never
                // set, answers false.
                const auto* package = std::get_if<std::string>(&request.args[1]);
                const auto it = package ? s_installedApps.find(*package) : s_installedApps.end();
                return it != s_installedApps.end() && it->second;
            }
            return std::monostate{};
        case Kind::Call:
            if (request.method == "getSystemService" && request.args.size() == 1) {
                const auto* service = std::get_if<std::string>(&request.args[0]);
                if (service && *service == "vibrator") return MakeRef("android.os.Vibrator");
            }
            return std::monostate{};
    }
    return std::monostate{};
}

}  // namespace android
