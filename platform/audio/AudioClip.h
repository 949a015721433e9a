#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/AssetRef.h"

namespace engine {

class AudioClip;
// Clips are shared and compared by identity: two clips with the same name are still two clips.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A named sound of a given length. Headless, a clip is its timing; nothing is decoded.
class AudioClip {
public:
    // The built-in clip list, a resource holding {"clips": [{"name": ..., "length": s}, ...]}.
    static constexpr const char* LibraryPath = "Sound/clips";

    AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

    // A new clip, found by its name from now on (it shadows a built-in clip of that name).
    static AudioClipPtr Create(std::string name, float length);
    // The clip of that name: the last one made by Create, else the built-in one (loaded once per
    // run), else nothing.
    static AudioClipPtr Find(std::string_view name);

    const std::string& name() const { return name_; }
    float length() const { return length_; }

private:
    std::string name_;
    float length_;
};

// A clip field is written as the clip's name, or null for no clip.
template <>
struct AssetTraits<AudioClip> {
    static constexpr std::string_view kind = "audio clip";
    static AudioClipPtr Load(std::string_view name) { return AudioClip::Find(name); }
    static const std::string& NameOf(const AudioClip& clip) { return clip.name(); }
};

}  // namespace engine
