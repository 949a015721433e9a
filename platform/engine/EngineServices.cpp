/*
 * Brings the static engine services up, steps them through a frame and closes them down. Start
 * settles the folders first, because the application, preferences and resource services are handed
 * them when they are reset. The data folder may be a temporary one, whose path is kept in
 * file-level state from Start until Shutdown or the next Start removes it. Frame calls belong
 * between Start and Shutdown.
 */
#include "platform/engine/EngineServices.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/engine/Input.h"
#include "platform/engine/LocationService.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/LightmapSettings.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

// A data folder made for a run that named none; removed at shutdown.
std::filesystem::path s_temporaryDataFolder;

std::filesystem::path MakeTemporaryDataFolder() {
    // mkdtemp replaces the six X's inside this very string, so the buffer must be writable and
    // afterwards holds the path of the folder it made.
    std::string pattern = (std::filesystem::temp_directory_path() / "whisk-data-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        Log::Error("EngineServices: cannot create a temporary data folder");
        // An empty path marks the failure; Start carries on with it, and the removal below then
        // does nothing.
        return {};
    }
    return pattern;
}

void RemoveTemporaryDataFolder() {
    if (s_temporaryDataFolder.empty()) return;
    std::error_code ec;
    // The error code overload reports a failed removal without throwing, and the path is forgotten
    // either way, so no second attempt is made.
    std::filesystem::remove_all(s_temporaryDataFolder, ec);
    s_temporaryDataFolder.clear();
}

}  // namespace

void EngineServices::Start(const ServicesOptions& options) {
    // Covers a Start that follows another without a Shutdown: the earlier run's temporary folder
    // goes before its path is overwritten.
    RemoveTemporaryDataFolder();
    std::filesystem::path dataFolder = options.dataFolder;
    if (dataFolder.empty()) dataFolder = s_temporaryDataFolder = MakeTemporaryDataFolder();

    // Going through uint32_t stops a negative seed from being sign-extended: -1 becomes
    // 4294967295, not the largest 64-bit value.
    Random::SeedStreams(static_cast<uint64_t>(static_cast<uint32_t>(options.seed)));
    Time::Reset();
    Clock::Reset(options.clockSource, options.clockStart, options.localOffset);
    const std::filesystem::path streaming = options.streamingAssetsFolder.empty()
                                                ? options.generatedDataFolder / "streaming"
                                                : options.streamingAssetsFolder;
    Application::Reset({dataFolder, streaming, options.builtInDataFolder, options.deviceIdSeed, options.systemLanguage,
                        options.platform});
    PlayerPrefs::Reset(dataFolder);
    Screen::Reset(options.screenWidth, options.screenHeight);
    Input::Reset();
    LocationService::Reset();
    MainThreadQueue::Reset();
    Resources::Reset({options.builtInDataFolder, options.generatedDataFolder});
    RenderSettings::Reset();
    LightmapSettings::Reset();
    SystemInfo::Reset();
}

void EngineServices::BeginFrame(float step) {
    Time::BeginFrame(step);
    // Reads the delta Time has just computed, so it must follow Time::BeginFrame; before it, the
    // clock would move by the previous frame's step.
    Clock::AdvanceFrame(Time::unscaledDeltaTime());
    Input::BeginFrame();
    MainThreadQueue::Drain();
    Resources::CompleteAsyncLoads();
}

void EngineServices::EndFrame() { PlayerPrefs::SaveIfDue(Time::unscaledTimeAsDouble()); }

void EngineServices::Pause() { PlayerPrefs::Save(); }

void EngineServices::Shutdown() {
    // Preferences are written before the data folder they were reset with can be deleted.
    PlayerPrefs::Save();
    Application::Shutdown();
    RemoveTemporaryDataFolder();
}

}  // namespace engine
