#pragma once
#include "content/versions/BaseVersionManager.h"

// The game's versioned-file manager: forgets a cached archive whose file is gone, checks
// fetched archives and asset lists before they are used, and records a finished archive
// download in ClientVersion.
class VersionManager : public YARQAssets::BaseVersionManager<VersionManager> {
public:
    // When a table file name is stored but its cached file is missing, the stored archive
    // version goes back to the built-in one.
    void CheckDownLoadVersion();

protected:
    void CompleteDownload(VersionType type, int32_t target_version, const std::string& file_name) override;
    // An archive must read whole (every table entry, checksums included) and hold the tables
    // the game needs (DataManager::RequiredTables); an asset list must parse.
    bool CheckDownload(VersionType type, const Bytes& bytes, std::string& error) override;
};
