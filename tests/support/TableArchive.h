#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/DataFolders.h"
#include "support/TempFolder.h"
#include "tools/tablepacker/TablePacker.h"

// The table archive of the built-in design tables with some authored files replaced (an empty
// text removes the file), packed as the build packs them.
inline std::string PackTableArchive(const std::vector<std::pair<std::string, std::string>>& changes) {
    TempFolder folder;
    for (const auto& entry : std::filesystem::directory_iterator(engine::DataFolders::BuiltIn() / "tables"))
        std::filesystem::copy_file(entry.path(), folder.path() / entry.path().filename());
    for (const auto& [name, content] : changes) {
        if (content.empty())
            std::filesystem::remove(folder.path() / name);
        else
            folder.Write(name, content);
    }
    const std::filesystem::path archive = folder.path() / "out" / "archive.refs";
    std::filesystem::create_directories(archive.parent_path());
    auto errors = tablepacker::PackTables(folder.path(), {archive});
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front().ToString());
    return folder.Read("out/archive.refs");
}
