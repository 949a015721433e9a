#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/engine/JsonFwd.h"

// A save object written whole as one JSON file in the save folder ("SaveData" in the
// persistent data folder), named after the object: the class name, or prefix + "_" + class
// name. Every write replaces the file atomically, so a crash mid-write leaves the old file.
class SaveData {
public:
    virtual ~SaveData() = default;

    // Applies the file to this object when it exists: every well-formed member present
    // replaces its field, map members merge into the maps, absent members leave their fields
    // alone. A member of the wrong form is logged and leaves its field alone; a file that
    // cannot be read or parsed leaves the object as it was. Either way the file is kept aside
    // (DamagedFile: ".damaged", then numbered copies), and the next save writes the main file
    // from the object.
    void Load();

    const std::string& name() const { return _name; }
    std::filesystem::path FilePath() const;
    static std::filesystem::path SaveFolder();

protected:
    SaveData(std::string_view prefix, std::string_view className);

    // Writes the whole object, creating the folder when missing; a failed write is logged.
    void Save();

    // The whole object as the text of its file, written into `text` (emptied first).
    virtual void WriteJson(std::string& text) const = 0;
    virtual bool ApplyJson(const engine::Json& json, std::string& error) = 0;

private:
    std::string _name;
    // Kept from one write to the next, so that a write builds neither its paths nor its text
    // anew: the folder and the file for the data folder named in _pathsFor, and the last text.
    std::string _pathsFor;
    std::filesystem::path _folder;
    std::filesystem::path _file;
    std::string _text;
};
