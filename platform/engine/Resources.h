#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Built-in resources, named by a path without extension ("ui/PanelMain", may contain '/').
// A path is looked up as "<root>/resources/<path>" + ".txt", ".json", ".bytes", ".csv" (in
// that order) in each data root in turn: the built-in data folder, then the build's
// generated-data folder. An empty path, an absolute one, one with a ".." or "." part, an
// empty part or a backslash is refused with a log error. A resource that does not exist
// answers nothing, silently.
class Resources {
public:
    using BytesCallback = std::function<void(std::optional<std::vector<uint8_t>>)>;

    static void Reset(std::vector<std::filesystem::path> dataRoots);
    // Changes at every Reset: what was read from the roots can be kept until it changes.
    static std::uint64_t rootsVersion();

    static std::optional<std::string> LoadText(std::string_view path);
    // The one reader of JSON resources: the text LoadText answers, parsed with objects keeping
    // their keys in written order (engine::Json). Nothing, silently, when the resource does
    // not exist; nothing, with the error "<path>: not valid JSON (<reason>)" logged, when it
    // does not parse. Read a reflected value from it with engine::ReadJsonResource.
    static std::optional<nlohmann::ordered_json> LoadJson(std::string_view path);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
    // The file a path stands for, when it exists.
    static std::optional<std::filesystem::path> Find(std::string_view path);
    // Loads in the background of the frame loop: done runs at the async step of the next
    // frame (never inside this call), with what LoadBytes would answer then.
    static void LoadAsync(std::string_view path, BytesCallback done);
    // The frame's async step: completes the loads requested before this frame began.
    static void CompleteAsyncLoads();
};

}  // namespace engine
