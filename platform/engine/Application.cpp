/*
 * Holds the process-wide application state behind static accessors. Reset comes first: it replaces
 * the whole state from the options, creates the data folders, loads or creates the device id and
 * only then marks the application as playing. The setters and Quit just record values for others
 * to read.
 */
#include "platform/engine/Application.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <fstream>
#include <system_error>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

// The defaults are what the accessors give before Reset, and what Reset returns to for fields the
// options do not set.
struct ApplicationState {
    std::filesystem::path dataPath;
    std::filesystem::path streamingAssetsPath;
    std::filesystem::path builtInDataPath;
    SystemLanguage systemLanguage = SystemLanguage::English;
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string deviceId;
    bool playing = false;
    bool quitRequested = false;
    bool focused = true;
    bool localDataSealed = false;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};
ApplicationState s_app;

constexpr const char* kDeviceIdFile = "device_id";

// One step of the SplitMix64 generator. The state is advanced through the reference, so repeated
// calls give a sequence; changing a constant would change every seeded id.
uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::string DeviceIdText(uint64_t high, uint64_t low) {
    // Room for 32 digits and the terminator. Zero padding keeps the length fixed: a half of 255 is
    // written as fourteen zeros and "ff", as IsDeviceId requires.
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(high),
                  static_cast<unsigned long long>(low));
    return text;
}

std::string NewDeviceId(std::optional<uint64_t> seed) {
    if (seed) {
        uint64_t state = *seed;
        // Drawn in its own statement because the order in which arguments are evaluated is not
        // fixed; two draws in one call could swap the halves.
        const uint64_t high = SplitMix64(state);
        return DeviceIdText(high, SplitMix64(state));
    }
    uint64_t random[2] = {};
    size_t got = 0;
    while (got < sizeof random) {
        // The call may deliver fewer bytes than asked for, so the loop goes on from where it
        // stopped; an interrupted call is simply repeated.
        const ssize_t n = ::getrandom(reinterpret_cast<char*>(random) + got, sizeof random - got, 0);
        if (n < 0 && errno == EINTR) continue;
        // The exception passes out through Reset, before the application is marked as playing.
        if (n <= 0) throw std::runtime_error("the system's random source cannot be read for a device id");
        got += static_cast<size_t>(n);
    }
    return DeviceIdText(random[0], random[1]);
}

bool IsDeviceId(const std::string& text) {
    if (text.size() != 32) return false;
    // Lowercase only, matching what DeviceIdText writes.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string LoadOrCreateDeviceId(const std::filesystem::path& folder, std::optional<uint64_t> seed) {
    const std::filesystem::path file = folder / kDeviceIdFile;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file);
        std::string stored;
        std::getline(in, stored);
        // A valid stored id wins over the seed, so the seed matters only when a new id is made.
        // getline has already dropped the line end written below.
        if (IsDeviceId(stored)) return stored;
        Log::Error("Application: " + file.string() + " does not hold a device id; writing a new one");
    }
    std::string id = NewDeviceId(seed);
    std::string error;
    // Failing to store is not fatal: the id serves this run, but an unseeded one will differ at
    // the next start.
    if (!AtomicFile::Write(file, id + "\n", error)) Log::Error("Application: cannot store the device id: " + error);
    return id;
}

void CreateFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A folder that already exists is no error; a real failure is logged and startup goes on.
    if (ec) Log::Error("Application: cannot create " + folder.string() + ": " + ec.message());
}

}  // namespace

void Application::Reset(const Options& options) {
    s_app = ApplicationState{};
    s_app.dataPath = options.persistentDataPath;
    s_app.streamingAssetsPath = options.streamingAssetsPath;
    s_app.builtInDataPath = options.builtInDataPath;
    s_app.systemLanguage = options.systemLanguage;
    s_app.platform = options.platform;
    // The folder must exist before the device id is stored in it.
    CreateFolder(s_app.dataPath);
    CreateFolder(s_app.dataPath / "cache");
    s_app.deviceId = LoadOrCreateDeviceId(s_app.dataPath, options.deviceIdSeed);
    s_app.playing = true;
}

// Paths, device id and flags stay readable afterwards.
void Application::Shutdown() { s_app.playing = false; }

// Refers to the stored text itself, so a later Reset changes what the caller sees.
const std::string& Application::persistentDataPath() { return s_app.dataPath.native(); }
std::string Application::temporaryCachePath() { return (s_app.dataPath / "cache").string(); }
std::string Application::streamingAssetsPath() { return s_app.streamingAssetsPath.string(); }
std::string Application::builtInDataPath() { return s_app.builtInDataPath.string(); }
SystemLanguage Application::systemLanguage() { return s_app.systemLanguage; }
void Application::SetSystemLanguage(SystemLanguage language) { s_app.systemLanguage = language; }
const std::string& Application::deviceUniqueIdentifier() { return s_app.deviceId; }
std::string Application::version() { return WHISK_VERSION; }
RuntimePlatform Application::platform() { return s_app.platform; }
bool Application::isPlaying() { return s_app.playing; }
// Reports the value last set, not a measurement of the network.
NetworkReachability Application::internetReachability() { return s_app.reachability; }
void Application::SetInternetReachability(NetworkReachability reachability) { s_app.reachability = reachability; }
// Only raises a flag; ending the run is up to whoever polls quitRequested.
void Application::Quit() { s_app.quitRequested = true; }
bool Application::quitRequested() { return s_app.quitRequested; }
// Stays sealed until the next Reset.
void Application::SealLocalData() { s_app.localDataSealed = true; }
bool Application::isLocalDataSealed() { return s_app.localDataSealed; }
bool Application::IsLocalDataPath(const std::filesystem::path& path) {
    if (s_app.dataPath.empty()) return false;
    // Works on the text of the paths alone, without following links. With "/data/app" as the data
    // path, "/data/app/cache/x" gives "cache/x" and is inside, while "/data/app/../y" gives "../y"
    // and is not. The folder itself gives "." and counts as inside; an empty result means the
    // paths cannot be related.
    const std::filesystem::path relative = path.lexically_normal().lexically_relative(s_app.dataPath.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}
bool Application::isFocused() { return s_app.focused; }
void Application::SetFocused(bool focused) { s_app.focused = focused; }

}  // namespace engine
