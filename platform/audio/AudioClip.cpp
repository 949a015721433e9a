#include "platform/audio/AudioClip.h"

#include <cmath>
#include <map>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace engine {
namespace {

using ClipMap = std::map<std::string, AudioClipPtr, std::less<>>;

ClipMap& madeClips() {
    static ClipMap clips;
    return clips;
}

// The built-in clips, or nothing when the list cannot be found (no resources yet).
std::optional<ClipMap> ReadLibrary() {
    std::optional<std::string> text = Resources::LoadText(AudioClip::LibraryPath);
    if (!text) {
        Log::Error(std::string("audio clip list not found: ") + AudioClip::LibraryPath);
        return std::nullopt;
    }
    ClipMap clips;
    Json list = Json::parse(*text, nullptr, false);
    if (list.is_discarded() || !list.is_object() || !list.contains("clips") || !list["clips"].is_array()) {
        Log::Error(std::string("audio clip list is not {\"clips\": [...]}: ") + AudioClip::LibraryPath);
        return clips;
    }
    for (const Json& entry : list["clips"]) {
        const bool valid = entry.is_object() && entry.contains("name") && entry["name"].is_string() &&
                           entry.contains("length") && entry["length"].is_number() &&
                           std::isfinite(entry["length"].get<float>()) && entry["length"].get<float>() >= 0;
        if (!valid) {
            Log::Error("audio clip list entry needs a name and a length of 0 s or more: " + entry.dump());
            continue;
        }
        std::string name = entry["name"].get<std::string>();
        if (clips.contains(name)) {
            Log::Error("audio clip listed twice: " + name);
            continue;
        }
        clips.emplace(name, std::make_shared<const AudioClip>(name, entry["length"].get<float>()));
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

void JsonCodec<AudioClipPtr>::Read(const Json& j, AudioClipPtr& v, LoadContext& ctx) {
    v = nullptr;
    if (j.is_null()) return;
    if (!j.is_string()) {
        ctx.Error("expected an audio clip name");
        return;
    }
    v = AudioClip::Find(j.get<std::string>());
    if (!v) ctx.Error("unknown audio clip: " + j.get<std::string>());
}

}  // namespace engine
