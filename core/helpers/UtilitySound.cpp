/*
 * Turns linear volume into decibels for a mixer parameter: 1 gives 0, 0.1 gives -20, and zero or
 * less gives -80, avoiding the logarithm of zero.
 */
#include <cmath>

#include "core/helpers/Utility.h"
#include "platform/audio/AudioMixer.h"

void Utility::ChangeVolume(const engine::AudioMixerGroupPtr& group, std::string_view param, float volume) {
    if (!group) return;
    group->audioMixer().SetFloat(param, volume > 0 ? 20.0f * std::log10(volume) : -80.0f);
}
