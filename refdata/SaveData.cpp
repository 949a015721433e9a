#include "refdata/SaveData.h"

#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/DamagedFile.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/Log.h"
#include "refdata/SaveJson.h"

namespace fs = std::filesystem;

namespace {

// Only letters, digits, "_", "-" and "." stay in a file name; anything else (a folder
// separator in a prefix made from outside data) becomes "_", so every file stays in the folder.
std::string SafeFileName(std::string name) {
    for (char& c : name) {
        bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.';
        if (!safe) c = '_';
    }
    return name;
}

// `folder` joined with `name` and `extension` as `/` joins a relative name, made from one string
// of the length it needs: a path made by joining paths makes and drops copies of their parts.
fs::path Joined(std::string_view folder, std::string_view name, std::string_view extension = {}) {
    std::string joined;
    joined.reserve(folder.size() + 1 + name.size() + extension.size());
    joined += folder;
    if (!joined.empty() && joined.back() != '/') joined += '/';
    joined += name;
    joined += extension;
    return fs::path(std::move(joined));
}

}  // namespace

SaveData::SaveData(std::string_view prefix, std::string_view className) {
    std::string name = prefix.empty() ? std::string(className) : std::string(prefix) + "_" + std::string(className);
    _name = SafeFileName(name);
    if (_name != name) engine::Log::Warning("Save file name \"" + name + "\" was made safe as \"" + _name + "\"");
}

fs::path SaveData::SaveFolder() { return Joined(engine::Application::persistentDataPath(), "SaveData"); }

fs::path SaveData::FilePath() const { return Joined(SaveFolder().native(), _name, ".json"); }

void SaveData::Save() {
    if (engine::Application::isLocalDataSealed()) return;
    if (_pathsFor != engine::Application::persistentDataPath() || _file.empty()) {
        _pathsFor = engine::Application::persistentDataPath();
        _folder = SaveFolder();
        _file = Joined(_folder.native(), _name, ".json");
    }
    std::error_code ec;
    // The data folder is made at start, so one mkdir makes the save folder; making every level
    // walks the path's parts, copying each.
    if (!fs::is_directory(_folder, ec) && !fs::create_directory(_folder, ec)) fs::create_directories(_folder, ec);
    WriteJson(_text);
    std::string error;
    if (!engine::AtomicFile::Write(_file, _text, error))
        engine::Log::Error("Save file " + _file.string() + " could not be written: " + error);
}

void SaveData::Load() {
    const fs::path file = FilePath();
    std::error_code ec;
    if (!fs::exists(file, ec)) return;
    std::string error;
    try {
        const std::optional<std::string> text = engine::FileReader::ReadAll(file);
        if (!text || text->empty()) throw std::runtime_error("it cannot be read");
        if (ApplyJson(SaveJson::Parse(*text), error)) return;
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    std::string keepError;
    const std::optional<fs::path> kept = engine::DamagedFile::KeepAside(file, keepError);
    engine::Log::Error("Save file " + file.string() + " cannot be used whole (" + error + "); " +
                       (kept ? "it was kept as " + kept->filename().string() : keepError) +
                       " and the game goes on with the values it read");
}
