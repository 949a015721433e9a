/*
 * Keeps the screen settings as plain static state: the size in the class, the rest in one local
 * struct. The setters only record values for the getters.
 */
#include "platform/engine/Screen.h"

namespace engine {
namespace {

struct ScreenState {
    bool fullScreen = true;
    int sleepTimeout = Screen::SystemSetting;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};
ScreenState s_screen;

}  // namespace

void Screen::Reset(int width, int height) {
    s_screen = ScreenState{};
    SetResolution(width, height);
}

bool Screen::fullScreen() { return s_screen.fullScreen; }

// Leaving out fullScreen turns it on, as Reset does. SetResolution(0, 720) stores 1 by 720.
void Screen::SetResolution(int width, int height, bool fullScreen) {
    width_ = width < 1 ? 1 : width;
    height_ = height < 1 ? 1 : height;
    s_screen.fullScreen = fullScreen;
}

int Screen::sleepTimeout() { return s_screen.sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { s_screen.sleepTimeout = timeout; }
ScreenOrientation Screen::orientation() { return s_screen.orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { s_screen.orientation = orientation; }

}  // namespace engine
