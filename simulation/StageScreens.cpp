#include "simulation/StageScreens.h"

namespace {
std::unique_ptr<StageScreens>& Installed() {
    static std::unique_ptr<StageScreens> screens = std::make_unique<StageScreens>();
    return screens;
}
}  // namespace

StageScreens& StageScreens::Current() { return *Installed(); }

void StageScreens::Install(std::unique_ptr<StageScreens> screens) {
    if (screens) Installed() = std::move(screens);
}
