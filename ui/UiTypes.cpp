#include "ui/UiTypes.h"

#include "ui/framework/PanelPopupDisplay.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanel.h"
#include "ui/framework/UIPopupPanelManager.h"
#include "ui/framework/UIPopupPanelOutFromBackButton.h"
#include "ui/framework/UIPopupPanelOutFromButton.h"
#include "ui/framework/UserTouchDefence.h"
#include "ui/screens/PanelBuilding.h"
#include "ui/screens/PanelCampfire.h"
#include "ui/screens/PanelLoading.h"
#include "ui/screens/PanelMain.h"
#include "ui/screens/PanelPopupAgeConfirmation.h"
#include "ui/screens/PanelPopupNewCampInvitation.h"
#include "ui/screens/PanelPopupTerms.h"
#include "ui/widgets/FontChanger.h"
#include "ui/widgets/FontManager.h"
#include "platform/engine/TypeRegistration.h"

namespace {
// A screen panel made through PrefabManager::Get: its type, and its template's name, checked
// when the factory starts.
template <class T, class Base>
void RegisterPanel(std::string_view name) {
    engine::TypeRegistry::Register<T, Base>(name);
    PrefabManager::ExpectTemplate(name);
}
}  // namespace

void RegisterUiTypes() {
    engine::TypeRegistry::Register<PanelPopupDisplay, UIPopupPanel>("PanelPopupDisplay");
    engine::TypeRegistry::Register<PrefabManager, MonoSingleton<PrefabManager>>("PrefabManager");
    engine::TypeRegistry::Register<UIPopupPanel, MonoBehaviourObject>("UIPopupPanel");
    engine::TypeRegistry::Register<UIPopupPanelManager, engine::Behaviour>("UIPopupPanelManager");
    engine::TypeRegistry::Register<UIPopupPanelOutFromBackButton, engine::Behaviour>("UIPopupPanelOutFromBackButton");
    engine::TypeRegistry::Register<UIPopupPanelOutFromButton, engine::Behaviour>("UIPopupPanelOutFromButton");
    engine::TypeRegistry::Register<UserTouchDefence, engine::Behaviour>("UserTouchDefence");
    RegisterPanel<PanelLoading, UIPopupPanel>("PanelLoading");
    RegisterPanel<PanelPopupAgeConfirmation, UIPopupPanel>("PanelPopupAgeConfirmation");
    RegisterPanel<PanelPopupTerms, UIPopupPanel>("PanelPopupTerms");
    engine::TypeRegistry::Register<FontChanger, MonoBehaviourObject>("FontChanger");
    engine::TypeRegistry::Register<FontManager, MonoSingleton<FontManager>>("FontManager");
    RegisterPanel<PanelBuilding, UIPopupPanel>("PanelBuilding");
    RegisterPanel<PanelCampfire, UIPopupPanel>("PanelCampfire");
    RegisterPanel<PanelMain, UIPopupPanel>("PanelMain");
    RegisterPanel<PanelPopupNewCampInvitation, UIPopupPanel>("PanelPopupNewCampInvitation");
}
