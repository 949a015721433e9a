#pragma once

namespace engine {

// The kinds of asset a script-data field may name without carrying it.
enum class ScriptAssetKind { Texture, AudioClip, AnimationClip, Font };

}  // namespace engine
