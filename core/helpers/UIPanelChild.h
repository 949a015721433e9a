#pragma once
#include <cstdint>

#include "platform/engine/Ref.h"
#include "platform/widgets/Panel.h"

// One toolkit panel below a screen panel, with the depth it was built with.
struct UIPanelChild {
    engine::Ref<widgets::Panel> panel;
    int32_t oridepth = -1;
};
