#pragma once

namespace engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

// The screen: its size in pixels, how long it stays lit, and which way up it is drawn.
// Reset at World start to the size from the options, landscape-left, system sleep setting.
class Screen {
public:
    // Sleep timeouts besides a number of seconds.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static void Reset(int width, int height);

    static int width() { return width_; }
    static int height() { return height_; }
    // Sizes below 1 pixel are raised to 1.
    static void SetResolution(int width, int height, bool fullScreen = true);
    static bool fullScreen();
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);

private:
    // Read inline: interface elements read the size every frame.
    static inline int width_ = 1;
    static inline int height_ = 1;
};

}  // namespace engine
