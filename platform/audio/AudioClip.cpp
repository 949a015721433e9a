#include "platform/audio/AudioClip.h"

#include <cmath>
#include <map>

#include "platform/engine/Fields.h"
#include "platform/engine/JsonResource.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

using ClipMap = std::map<std::string, AudioClipPtr, std::less<>>;

ClipMap& madeClips() {
    static ClipMap clips;
    return clips;
}

// One entry of the built-in clip list.
struct ClipEntry {
    std::string name;
    float length = -1;
    static constexpr auto Fields() { return FieldList(F("name", &ClipEntry::name), F("length", &ClipEntry::length)); }
};

struct ClipList {
    std::vector<ClipEntry> clips;
    static constexpr auto Fields() { return FieldList(F("clips", &ClipList::clips)); }
};

// The built-in clips, or nothing when the list cannot be found (no resources yet). An entry
// that does not read, or lacks a name or a length of 0 s or more, is logged and left out.
std::optional<ClipMap> ReadLibrary() {
    auto [list, status] = ReadJsonResourceWithStatus<ClipList>(AudioClip::LibraryPath, {"clips"});
    if (status == JsonResourceStatus::Missing) {
        Log::Error(std::string("audio clip list not found: ") + AudioClip::LibraryPath);
        return std::nullopt;
    }
    ClipMap clips;
    if (!list) {
        Log::Error(std::string("audio clip list is not {\"clips\": [...]}: ") + AudioClip::LibraryPath);
        return clips;
    }
    for (const ClipEntry& entry : list->clips) {
        if (entry.name.empty() || !std::isfinite(entry.length) || entry.length < 0) {
            Log::Error("audio clip list entry needs a name and a length of 0 s or more: \"" + entry.name + "\"");
            continue;
        }
        if (clips.contains(entry.name)) {
            Log::Error("audio clip listed twice: " + entry.name);
            continue;
        }
        clips.emplace(entry.name, std::make_shared<const AudioClip>(entry.name, entry.length));
    }
    return clips;
}

// Read once per run; a list that was not found is looked for again at the next use.
const ClipMap& library() {
    static std::optional<ClipMap> clips;
    if (!clips) clips = ReadLibrary();
    static const ClipMap none;
    return clips ? *clips : none;
}

}  // namespace

AudioClipPtr AudioClip::Create(std::string name, float length) {
    auto clip = std::make_shared<const AudioClip>(name, length);
    madeClips()[std::move(name)] = clip;
    return clip;
}

AudioClipPtr AudioClip::Find(std::string_view name) {
    if (auto it = madeClips().find(name); it != madeClips().end()) return it->second;
    if (auto it = library().find(name); it != library().end()) return it->second;
    return nullptr;
}

}  // namespace engine
