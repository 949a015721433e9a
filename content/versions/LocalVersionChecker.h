#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "platform/engine/Routine.h"

// Refreshes the localisation package's first source from the localisation file the resource
// server names: a zip whose first entry is comma-separated text. The file is taken from the
// temporary cache folder when an earlier run stored it, else downloaded over HTTPS and cached
// (an address of another scheme is refused and the texts stay as they were). Only the first
// entry is unpacked. Each check ends by calling its callback once and removing the checker's
// scene object.
class LocalVersionChecker : public MonoSingleton<LocalVersionChecker> {
public:
    using Bytes = std::vector<uint8_t>;

    void CheckLocalizationVersion(const std::string& file_url, std::function<void()> callback);

    // The last path part of the address without its query ("12.zip").
    static std::string FileName(const std::string& url);
    // Only names of [A-Za-z0-9._-] are kept in the cache folder.
    static bool IsCacheableName(const std::string& file_name);
    // 0 for an empty address or when no cache copy exists; else the file name without its
    // extension read as a number (0 when it is not one).
    static int32_t GetLocalVersion(const std::string& url);
    // The device's default locale as Android writes it ("en_US").
    static std::string GetLocale();

    // One entry of an archive read by UnzipDataFile: its file name without folder and
    // extension, and its lines split at the separator.
    struct Category {
        std::string name;
        std::vector<std::vector<std::string>> rows;
    };
    // Every entry of a zip archive (no password) as rows of separated values; none when the
    // bytes are not such an archive or an entry cannot be read (logged).
    static std::optional<std::vector<Category>> UnzipDataFile(const Bytes& bytes, char separator);

    // Unpacks and imports the archive held (the cached or downloaded file).
    void StartRead() { Processing(); }

private:
    void DownloadLocalFile(const std::string& file_url);
    bool LoadFile(const std::string& file_name);
    static bool WriteFile(const std::string& file_name, const Bytes& data);
    engine::Routine DownloadLocalization(std::string file_url);
    // Imports m_srcData; false (logged) when it is not an importable localisation file.
    bool Processing();
    bool ProcessData(const std::string& data);
    void Close();

    std::function<void()> m_Callback;
    Bytes m_srcData;
};
