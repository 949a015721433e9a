/*
 * Divides the screen height by manualHeight: 1440 pixels over 720 units give 2.
 */
#include "platform/widgets/Root.h"

#include "platform/engine/Screen.h"

namespace widgets {

float Root::pixelSizeAdjustment() const {
    return manualHeight > 0 ? static_cast<float>(engine::Screen::height()) / static_cast<float>(manualHeight) : 1.0f;
}

}  // namespace widgets
