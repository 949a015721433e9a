#pragma once
#include "platform/widgets/EnumCodec.h"

// The layers panels are shown at, lowest first.
enum class UIPopupLevel { Bottom = 0, Middle = 1, Top = 2, Sky = 3 };

WIDGETS_ENUM_CODEC(UIPopupLevel, "Bottom", "Middle", "Top", "Sky");
