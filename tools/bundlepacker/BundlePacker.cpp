/*
 * Turns authored bundle folders into packed bundles in memory, then writes them out with the list,
 * table archive copy and version record that go with them. PackBundles runs PackOne on each
 * folder, and both append to one shared error list, so a single run reports as many problems as it
 * can find. Output starts only when that list is empty after all folders are packed and the table
 * archive is read. Folders and files are sorted first, because directory iteration has no fixed
 * order and the bundle bytes, their hashes and the list should not vary with it.
 */
#include "tools/bundlepacker/BundlePacker.h"

#include <algorithm>
#include <map>

#include "content/bundles/AssetVersionData.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/BundleHash.h"
#include "platform/bundles/BundleWriter.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonParser.h"

namespace bundlepacker {
namespace fs = std::filesystem;
namespace {

// The asset kinds PackOne recognises by folder and extension. Files of a kind left out here are
// reported as being in no known folder. Scenes are not in the list; PackOne handles them
// separately.
constexpr bundles::AssetKind kKinds[] = {bundles::AssetKind::Texture,   bundles::AssetKind::Template,
                                         bundles::AssetKind::Text,      bundles::AssetKind::AudioClip,
                                         bundles::AssetKind::AnimationClip, bundles::AssetKind::Material};

// Asset names go into the list's lookup column, so they must not hold its separators.
bool IsAssetName(const std::string& name) {
    // A name "a:b" would read as two names in the list's lookup column, and a comma would end that
    // column early. A slash is not tested here; PackOne does that itself.
    return !name.empty() && name.find_first_of(":,\r\n^@") == std::string::npos;
}

// Checks one authored file; the reason when it is bad.
std::string CheckAsset(bundles::AssetKind kind, const std::string& bytes) {
    // What the game's reader refuses, then what an authored asset must also have.
    std::string error;
    if (!bundles::AssetBundle::ReadAsset(kind, "packer", "asset", bytes, error)) return error;
    // Text may hold anything the reader accepts, so it must leave before the JSON parse below.
    if (kind == bundles::AssetKind::Text) return "";
    engine::Json json = engine::ParseJson(bytes);
    switch (kind) {
        case bundles::AssetKind::Texture:
            // The type is tested before get<int> reads the value. A width of 64.5 fails the first
            // test, a width of 0 the second.
            if (!json["width"].is_number_integer() || !json["height"].is_number_integer() ||
                json["width"].get<int>() <= 0 || json["height"].get<int>() <= 0)
                return "a texture needs positive whole-number width and height";
            break;
        case bundles::AssetKind::Template:
            if (!json.contains("components") && !json.contains("children") && !json.contains("template"))
                return "a template needs components, children or a template";
            break;
        default: break;
    }
    return "";
}

// One folder's result. The bytes are kept so that what is hashed for the list is exactly what is
// written to disk.
struct PackedBundle {
    std::string name;
    std::string bytes;
    std::vector<std::string> assetNames;
};

// Collects a folder's scenes and assets into entries, packs them and opens the result again. A bad
// file adds an error and is left out, and the loop goes on to the next one; the caller must
// therefore discard the bundle when errors were added.
void PackOne(const fs::path& folder, PackedBundle& out, std::vector<PackError>& errors) {
    out.name = folder.filename().string();
    if (!YARQAssets::AssetVersionData::IsSafeFileName(out.name + ".bundle") || out.name.find('/') != std::string::npos)
        errors.push_back({folder.string(), "a bundle folder name must be [a-z0-9._@^-]"});
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::string> scenes;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder, ec))
        if (e.is_regular_file(ec)) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // generic_string gives forward slashes on every platform, which the folder prefix tests
        // below depend on.
        const std::string relative = fs::relative(file, folder, ec).generic_string();
        std::optional<std::string> bytes = engine::FileReader::ReadAll(file);
        if (!bytes) {
            errors.push_back({file.string(), "cannot be read"});
            continue;
        }
        if (relative.starts_with("scenes/") && relative.ends_with(".json")) {
            engine::Json scene = engine::ParseJson(*bytes);
            if (!scene.is_object() || !scene["objects"].is_array()) {
                errors.push_back({file.string(), "a scene needs an objects list"});
                continue;
            }
            // A scene is recorded by its whole relative path, both as a scene and as an entry, and
            // its name does not go into assetNames.
            scenes.push_back(relative);
            entries.emplace_back(relative, std::move(*bytes));
            continue;
        }
        bool known = false;
        for (bundles::AssetKind kind : kKinds) {
            const std::string prefix = std::string(bundles::KindFolder(kind)) + "/";
            const std::string ext(bundles::KindExtension(kind));
            if (!relative.starts_with(prefix) || !relative.ends_with(ext)) continue;
            // Set before the name and content checks, so a file that fails one of them is not
            // reported a second time as an unknown kind.
            known = true;
            // Strips folder and extension. Were the extension ".txt", "texts/hello.txt" would give
            // 15 - 6 - 4 = 5 characters from position 6, "hello".
            const std::string name = relative.substr(prefix.size(), relative.size() - prefix.size() - ext.size());
            // The slash test refuses subfolders: "ui/icon" left over after the prefix is not a
            // valid name.
            if (!IsAssetName(name) || name.find('/') != std::string::npos) {
                errors.push_back({file.string(), "an asset name must not hold / : , ^ @ or line breaks"});
                break;
            }
            if (std::string reason = CheckAsset(kind, *bytes); !reason.empty()) {
                errors.push_back({file.string(), reason});
                break;
            }
            // Assets of two kinds may share a name. Both entries are packed, since their paths
            // differ, but the name is listed once.
            if (std::find(out.assetNames.begin(), out.assetNames.end(), name) == out.assetNames.end())
                out.assetNames.push_back(name);
            entries.emplace_back(relative, std::move(*bytes));
            break;
        }
        if (!known) errors.push_back({file.string(), "not in a bundle folder of a known kind"});
    }
    std::string error;
    out.bytes = bundles::BundleWriter::Write(out.name, scenes, entries, error);
    if (out.bytes.empty()) {
        errors.push_back({folder.string(), error});
        return;
    }
    // Reads the fresh bytes back with the bundle reader, so a bundle it cannot open stops the run
    // before any output.
    if (!bundles::AssetBundle::Open(out.bytes, error)) errors.push_back({folder.string(), "packed bundle unreadable: " + error});
}

}  // namespace

std::vector<PackError> PackBundles(const PackOptions& options) {
    std::vector<PackError> errors;
    std::vector<fs::path> folders;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(options.bundlesFolder, ec))
        if (e.is_directory(ec)) folders.push_back(e.path());
    // When the folder cannot be opened the loop has no rounds and ec keeps the reason, so the test
    // comes after it.
    if (ec) errors.push_back({options.bundlesFolder.string(), "cannot be read: " + ec.message()});
    std::sort(folders.begin(), folders.end());
    std::vector<PackedBundle> packed(folders.size());
    for (size_t i = 0; i < folders.size(); ++i) PackOne(folders[i], packed[i], errors);
    std::optional<std::string> archive = engine::FileReader::ReadAll(options.tableArchive);
    if (!archive) errors.push_back({options.tableArchive.string(), "table archive missing"});
    // The last point at which nothing has been written. Errors after this come from the writes
    // themselves, and files already written then stay in place.
    if (!errors.empty()) return errors;

    const std::string version = std::to_string(kBuiltInVersion);
    const fs::path android = options.streamingFolder / "Android";
    fs::create_directories(android, ec);
    fs::create_directories(options.versionRecord.parent_path(), ec);
    std::string list;
    std::string error;
    // Records a failed write and returns normally, so the remaining files are still attempted.
    auto write = [&](const fs::path& path, std::string_view bytes) {
        if (!engine::AtomicFile::Write(path, bytes, error)) errors.push_back({path.string(), error});
    };
    for (const PackedBundle& bundle : packed) {
        write(android / (bundle.name + ".bundle"), bundle.bytes);
        std::string names;
        for (const std::string& name : bundle.assetNames) names += (names.empty() ? "" : ":") + name;
        // A bundle "ui" holding assets a and b gives the line "1,ui.bundle,1,HASH,a:b", with the
        // hash of its bytes in place of HASH. Without assets the last column is empty but its
        // comma stays.
        list += version + "," + bundle.name + ".bundle," + version + "," + bundles::BundleHash::Of(bundle.bytes) + "," +
                names + "\n";
    }
    write(android / (version + YARQAssets::AssetVersions::FILE_EXTENTION), list);
    write(options.streamingFolder / (version + ".refs"), *archive);
    write(options.versionRecord, version + "," + version + "\n");
    return errors;
}

}  // namespace bundlepacker
