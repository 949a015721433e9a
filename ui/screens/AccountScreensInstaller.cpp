/*
 * Passes an account-side request to close the popups on to the panel manager, whose CloseAll takes
 * plain panels down too.
 */
#include "ui/screens/AccountScreensInstaller.h"

#include <memory>

#include "online/services/AccountScreens.h"
#include "ui/framework/UIPopupPanelManager.h"

namespace {

class ScreensOfTheAccount : public AccountScreens {
public:
    void CloseAllPopups() override { UIPopupPanelManager::Instance().CloseAll(); }
};

}  // namespace

void InstallAccountScreens() { AccountScreens::Install(std::make_unique<ScreensOfTheAccount>()); }
