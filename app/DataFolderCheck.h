#pragma once
#include <filesystem>
#include <optional>
#include <string>

// Whether the game can keep its data in a folder: the folder exists or can be made, a file can
// be written in it, and its preferences file is not a folder. The reason when it cannot, so the
// runner refuses to start instead of playing on and saving nothing.
std::optional<std::string> DataFolderProblem(const std::filesystem::path& folder);
