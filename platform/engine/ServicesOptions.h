#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/DataFolders.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/SystemLanguage.h"
#include "platform/engine/TimeSpan.h"

namespace engine {

// Everything the engine services start from (EngineServices::Start).
struct ServicesOptions {
    // The persistent data folder (saves, preferences, device id, cache). Empty: a fresh
    // temporary folder, removed again at shutdown.
    std::filesystem::path dataFolder;
    // The built-in content (scenes, the built-in localisation file, the first resource root).
    std::filesystem::path builtInDataFolder = DataFolders::BuiltIn();
    // Content the build generates (the second resource root).
    std::filesystem::path generatedDataFolder = DataFolders::Generated();
    // The streaming-assets folder (the packed bundles and versioned files the application
    // carries). Empty: "<generatedDataFolder>/streaming".
    std::filesystem::path streamingAssetsFolder;
    // Seeds the random generator.
    int32_t seed = 1;
    // Derives a new data folder's device id; none: the id comes from the system's random source.
    std::optional<uint64_t> deviceIdSeed;
    ClockSource clockSource = ClockSource::Virtual;
    // The virtual clock's first instant and local time zone.
    DateTime clockStart = DateTime(2024, 1, 1, DateTimeKind::Utc);
    TimeSpan localOffset;
    SystemLanguage systemLanguage = SystemLanguage::English;
    RuntimePlatform platform = RuntimePlatform::Android;
    int screenWidth = 1280;
    int screenHeight = 720;
};

}  // namespace engine
