#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"

namespace widgets {

// The top of the user interface: the UI camera sits on or below it and the screens below the
// camera. Widgets are laid out in design units of a screen manualHeight units high; the UI
// camera's orthographic size is half of that, so a design unit maps to
// pixelSizeAdjustment() pixels.
class Root : public engine::Behaviour {
public:
    int manualHeight = 720;

    template <class Self = Root>
    static constexpr auto Fields() { return engine::FieldList(engine::F("manualHeight", &Self::manualHeight)); }

    // Screen pixels per design unit.
    float pixelSizeAdjustment() const;
};

}  // namespace widgets
