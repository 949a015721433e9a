#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/Json.h"

// The JSON document in a file, or a discarded value when the file does not hold one.
inline engine::Json ReadJsonFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return engine::Json::parse(text.str(), nullptr, false);
}
