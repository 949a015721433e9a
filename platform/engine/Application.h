#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/SystemLanguage.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

// The network the device reports: none, mobile carrier data, or a local area network.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The running application: its folders, device facts and run state.
//
// Folders: the persistent data folder (saves, preferences, caches) comes from the options;
// the temporary cache folder is "<data>/cache", private to the app; streaming assets is the
// folder of the packed bundles ("<generated>/streaming" by default); the built-in data folder
// holds scenes and the built-in localisation file. Reset creates the data and cache folders.
// The device id is 32 lowercase hex digits kept in "<data>/device_id": made the first time a
// data folder is used, then read back, so it is stable per folder. It comes from the system's
// random source, so that installations differ, unless a device-id seed is given (an explicit
// seed of a reproducible run), from which it is derived.
class Application {
public:
    struct Options {
        std::filesystem::path persistentDataPath;
        std::filesystem::path streamingAssetsPath;
        std::filesystem::path builtInDataPath;
        std::optional<uint64_t> deviceIdSeed;
        SystemLanguage systemLanguage = SystemLanguage::English;
        RuntimePlatform platform = RuntimePlatform::Android;
    };

    static void Reset(const Options& options);
    // The World is going away: isPlaying() turns false.
    static void Shutdown();

    static const std::string& persistentDataPath();
    static std::string temporaryCachePath();
    static std::string streamingAssetsPath();
    // The built-in content folder: scenes and the built-in localisation file.
    static std::string builtInDataPath();
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    static const std::string& deviceUniqueIdentifier();
    static std::string version();
    static RuntimePlatform platform();
    static bool isPlaying();
    // A local area network unless set otherwise (Reset puts it back).
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Asks the runner to stop after the current frame.
    static void Quit();
    static bool quitRequested();

    // After the player deleted the local data, nothing of this run writes under the persistent
    // data folder again: AtomicFile refuses, the preferences and saves skip their writes. Reset
    // (the next run) opens it again.
    static void SealLocalData();
    static bool isLocalDataSealed();
    // The path lies inside the persistent data folder.
    static bool IsLocalDataPath(const std::filesystem::path& path);

    static bool isFocused();
    // Set by the World when it dispatches focus changes to components.
    static void SetFocused(bool focused);
};

}  // namespace engine
