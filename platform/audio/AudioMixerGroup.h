#pragma once
#include <memory>
#include <string>

#include "platform/engine/JsonCodecFwd.h"

namespace engine {

class AudioMixer;

// One group of a mixer: sources routed to it are heard through it and its parents. Its volume
// is an exposed parameter of the mixer, in dB, or 0 dB when it has none.
class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name, const AudioMixerGroup* parent, std::string volumeParameter)
        : mixer_(&mixer), name_(std::move(name)), parent_(parent), volumeParameter_(std::move(volumeParameter)) {}

    const std::string& name() const { return name_; }
    AudioMixer& audioMixer() const { return *mixer_; }
    const AudioMixerGroup* parent() const { return parent_; }
    // The names from the mixer's root group down to this one, joined by "/".
    std::string path() const;
    const std::string& volumeParameter() const { return volumeParameter_; }

    // The sum of the volumes of this group and its parents, in dB.
    float attenuationDb() const;

private:
    AudioMixer* mixer_;
    std::string name_;
    const AudioMixerGroup* parent_;
    std::string volumeParameter_;
};

// Groups are held through their mixer: holding a group keeps the whole mixer alive.
using AudioMixerGroupPtr = std::shared_ptr<const AudioMixerGroup>;

// A group field is written as {"mixer": <mixer resource path>, "group": <group name>}, or null.
template <>
struct JsonCodec<AudioMixerGroupPtr> {
    static void Read(const Json& j, AudioMixerGroupPtr& v, LoadContext& ctx);
    static Json Write(const AudioMixerGroupPtr& v, SaveContext&);
};

}  // namespace engine
