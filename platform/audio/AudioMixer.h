#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"
#include "platform/engine/AssetRef.h"
#include "platform/engine/JsonFwd.h"

namespace engine {

// A mixer: a tree of named groups and the exposed parameters that set their volumes in dB.
// A mixer is a resource, "data/resources/<path>.json":
//   {"groups": [{"name": "Master", "volume": "Master"},
//               {"name": "BGM", "parent": "Master", "volume": "BGM"}, ...]}
// "volume" names the exposed parameter of the group's volume, 0 dB at load. Parameter values
// are clamped to [MinDb, MaxDb]; they live as long as the mixer, which lives while held.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float MinDb = -80.0f;
    static constexpr float MaxDb = 20.0f;

    // The mixer at this resource path: the one already held by someone, else a fresh one loaded
    // from data; nothing (with a logged error) when it is missing or malformed.
    static std::shared_ptr<AudioMixer> Load(std::string_view path);
    // A mixer made from a description in the resource format, found by Load under `path` while
    // it is held. Malformed parts are logged and skipped.
    static std::shared_ptr<AudioMixer> Create(std::string path, const Json& description);

    const std::string& path() const { return path_; }

    // The groups whose path ends with `subPath` (whole names, e.g. "BGM" or "Master/BGM"), in
    // the order the mixer lists them.
    std::vector<AudioMixerGroupPtr> FindMatchingGroups(std::string_view subPath) const;
    // The first group listed (the root of the tree); nothing for a mixer without groups.
    AudioMixerGroupPtr masterGroup() const;

    // Exposed parameters; false when the mixer has no parameter of that name (or the value is
    // not a number).
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;

    explicit AudioMixer(std::string path) : path_(std::move(path)) {}

private:
    std::string path_;
    std::deque<AudioMixerGroup> groups_;  // stable addresses: groups point at their parents
    std::map<std::string, float, std::less<>> parameters_;
};

// A mixer field is written as the mixer's resource path, or null.
template <>
struct AssetTraits<AudioMixer> {
    static constexpr std::string_view kind = "audio mixer";
    static std::shared_ptr<AudioMixer> Load(std::string_view path) { return AudioMixer::Load(path); }
    static const std::string& NameOf(const AudioMixer& mixer) { return mixer.path(); }
};

}  // namespace engine
