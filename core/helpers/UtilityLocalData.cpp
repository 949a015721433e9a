/*
 * Wipes the data the game keeps on the device, handles quitting, and converts between DateTime and
 * Unix seconds. DeleteAll clears preferences, the cache folder and the save data, and seals local
 * data last, after every deletion has been tried.
 */
#include <filesystem>
#include <system_error>

#include "core/helpers/Utility.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"

using engine::Application;
using engine::DateTime;

bool Utility::DeleteAll() {
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
    bool ok = true;
    std::error_code ec;
    const std::string versionFolder = Application::temporaryCachePath();
    if (std::filesystem::is_directory(versionFolder, ec)) {
        std::filesystem::remove_all(versionFolder, ec);
        if (ec) {
            engine::Log::Error("Could not delete " + versionFolder + ": " + ec.message());
            ok = false;
        }
    }
    ok = DeleteSaveData() && ok;
    engine::Application::SealLocalData();
    return ok;
}

bool Utility::DeleteSaveData() {
    const std::string root = Application::persistentDataPath();
    bool ok = true;
    // remove_all reports no error for a missing path, so absent files count as deleted.
    for (const std::string& path : {root + "/SaveData", root + "/log.txt", root + "/log.pending"}) {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        if (ec) {
            engine::Log::Error("Could not delete " + path + ": " + ec.message());
            ok = false;
        }
    }
    return ok;
}

void Utility::OnAppQuit() {
    // Set before Quit so that code run during shutdown already sees the flag.
    IsApplicationQuit = true;
    Application::Quit();
}

DateTime Utility::ToDateTime(double unixTimeStamp) { return DateTime(1970, 1, 1).AddSeconds(unixTimeStamp); }

DateTime Utility::ToDateTime(int64_t unixTimeStamp) { return ToDateTime(static_cast<double>(unixTimeStamp)); }

// Fractions are cut toward zero, so 1.9 gives 1 and -1.9 gives -1. Results beyond the 32-bit range
// are clamped first, because casting such a double is undefined.
int32_t Utility::ToUtcTime(DateTime time) {
    const DateTime utc = time.kind() == engine::DateTimeKind::Utc ? time : time.ToUniversalTime();
    const double seconds = (utc - DateTime(1970, 1, 1)).totalSeconds();
    if (seconds >= 2147483647.0) return 2147483647;
    if (seconds <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int32_t>(seconds);
}

int32_t Utility::CurrentUtcTime() { return ToUtcTime(engine::Clock::Now()); }

// Counts whole days on the clock's value as it stands, without the conversion to UTC that
// ToUtcTime makes.
int32_t Utility::DayCount() { return (engine::Clock::Now() - DateTime(1970, 1, 1)).days(); }
