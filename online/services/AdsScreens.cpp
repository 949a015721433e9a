#include "online/services/AdsScreens.h"

#include <utility>

namespace {

std::unique_ptr<AdsScreens>& Installed() {
    static std::unique_ptr<AdsScreens> screens = std::make_unique<AdsScreens>();
    return screens;
}

}  // namespace

AdsScreens& AdsScreens::Current() { return *Installed(); }

void AdsScreens::Install(std::unique_ptr<AdsScreens> screens) {
    if (screens) Installed() = std::move(screens);
}
