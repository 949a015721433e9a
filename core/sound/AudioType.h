#pragma once
#include <cstdint>

// The sound channels of AudioManager, each played on its own pool of sources.
enum class AudioType : int32_t { None = 0, Effect = 1, UI = 2, BGM = 3, AMB = 4, Weather = 5, ChangeStage = 6 };
