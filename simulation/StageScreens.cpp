#include "simulation/StageScreens.h"

#include "core/helpers/InstalledInterface.h"

StageScreens& StageScreens::Current() { return InstalledInterface<StageScreens>::Current(); }

void StageScreens::Install(std::unique_ptr<StageScreens> screens) { InstalledInterface<StageScreens>::Install(std::move(screens)); }
