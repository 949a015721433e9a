/*
 * Registers the UI component classes with engine::TypeRegistry, each under a text name and with
 * its base class. Screen panels go through RegisterPanel, which also tells PrefabManager to expect
 * a template of the same name. The rest are registered directly. RegisterUiTypes has to run before
 * the factory starts, because the expected templates are checked at that point. A new component
 * needs its header included here and a line in the function.
 */
#include "ui/UiTypes.h"

#include "ui/framework/PanelPopupDisplay.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanel.h"
#include "ui/framework/UIPopupPanelManager.h"
#include "ui/framework/UIPopupPanelOutFromBackButton.h"
#include "ui/framework/UIPopupPanelOutFromButton.h"
#include "ui/framework/UserTouchDefence.h"
#include "ui/screens/AutoPressButton.h"
#include "ui/screens/BtnAdBoost.h"
#include "ui/screens/BtnAdReward.h"
#include "ui/screens/BtnStageComplete.h"
#include "ui/screens/CookingUpgrade.h"
#include "ui/screens/PanelBuilding.h"
#include "ui/screens/PanelCampfire.h"
#include "ui/screens/PanelLoading.h"
#include "ui/screens/PanelMain.h"
#include "ui/screens/PanelPopupAgeConfirmation.h"
#include "ui/screens/PanelPopupNewCampInvitation.h"
#include "ui/screens/PanelPopupSpeechBubble.h"
#include "ui/screens/PanelPopupTerms.h"
#include "ui/screens/PanelPopupTutoScreen.h"
#include "ui/screens/PanelPopupTutorial.h"
#include "ui/screens/BtnSpeechBubble.h"
#include "ui/screens/QuickRestaurantUpgrade.h"
#include "ui/screens/WorldUI.h"
#include "ui/widgets/ButtonParticle.h"
#include "ui/widgets/CustomDragScrollView.h"
#include "ui/widgets/CustomDragScrollViewBoth.h"
#include "ui/widgets/CustomScrollView.h"
#include "ui/widgets/CustomUITable.h"
#include "ui/widgets/CustomUIWrapContent.h"
#include "ui/widgets/FilledSpriteFillAmountAnimation.h"
#include "ui/widgets/FixedScrollObject.h"
#include "ui/widgets/FlowTexture.h"
#include "ui/widgets/FontChanger.h"
#include "ui/widgets/FontManager.h"
#include "ui/widgets/GuaranteedAnimation.h"
#include "ui/widgets/RefreshParticleShader.h"
#include "ui/widgets/RefreshShader.h"
#include "ui/widgets/RenderQueueChanger.h"
#include "ui/widgets/TypingEffect.h"
#include "ui/widgets/UIButtonReclickDefence.h"
#include "ui/widgets/UICenterOnChildScrollView.h"
#include "ui/widgets/UICustomInput.h"
#include "ui/widgets/UIImageAnimation.h"
#include "ui/widgets/UINewObjectToggle.h"
#include "ui/widgets/UIObjectToggle.h"
#include "ui/widgets/UIObjectToggleController.h"
#include "ui/widgets/UIScrollViewSmooth.h"
#include "ui/widgets/UITextureSubTexture.h"
#include "ui/widgets/UIToolTipAnimation.h"
#include "ui/widgets/UIToolTipButton.h"
#include "ui/widgets/WidgetColorAnimation.h"
#include "platform/engine/TypeRegistration.h"

namespace {
// A screen panel made through PrefabManager::Get: its type, and its template's name, checked
// when the factory starts.
template <class T, class Base>
void RegisterPanel(std::string_view name) {
    // One string serves as both type name and template name, so a panel whose template is called
    // something else cannot use this helper.
    engine::TypeRegistry::Register<T, Base>(name);
    PrefabManager::ExpectTemplate(name);
}
}  // namespace

// The names are plain strings, not derived from the classes, so renaming a class does not change
// its registered name and the compiler does not notice a misspelt one. The order is not base
// first: PanelPopupDisplay comes before its base UIPopupPanel, and UINewObjectToggle before
// UIObjectToggle. Base classes that belong to this UI layer, such as WorldUI, have lines of their
// own.
void RegisterUiTypes() {
    // Derives from UIPopupPanel like the screen panels but is registered directly, so no template
    // is expected under its name.
    engine::TypeRegistry::Register<PanelPopupDisplay, UIPopupPanel>("PanelPopupDisplay");
    // The singleton base is a template over the class itself, so PrefabManager and FontManager
    // further down have two distinct base types, not a common one.
    engine::TypeRegistry::Register<PrefabManager, MonoSingleton<PrefabManager>>("PrefabManager");
    // The base given for every RegisterPanel call in this function. It has no template expectation
    // of its own.
    engine::TypeRegistry::Register<UIPopupPanel, MonoBehaviourObject>("UIPopupPanel");
    engine::TypeRegistry::Register<UIPopupPanelManager, engine::Behaviour>("UIPopupPanelManager");
    engine::TypeRegistry::Register<UIPopupPanelOutFromBackButton, engine::Behaviour>("UIPopupPanelOutFromBackButton");
    engine::TypeRegistry::Register<UIPopupPanelOutFromButton, engine::Behaviour>("UIPopupPanelOutFromButton");
    engine::TypeRegistry::Register<UserTouchDefence, engine::Behaviour>("UserTouchDefence");
    // From here on, a RegisterPanel line also means that a template with this name must exist.
    // Changing such a line to a plain Register would drop that check without any compile error.
    RegisterPanel<PanelLoading, UIPopupPanel>("PanelLoading");
    RegisterPanel<PanelPopupAgeConfirmation, UIPopupPanel>("PanelPopupAgeConfirmation");
    RegisterPanel<PanelPopupTerms, UIPopupPanel>("PanelPopupTerms");
    engine::TypeRegistry::Register<FontChanger, MonoBehaviourObject>("FontChanger");
    engine::TypeRegistry::Register<FontManager, MonoSingleton<FontManager>>("FontManager");
    RegisterPanel<PanelBuilding, UIPopupPanel>("PanelBuilding");
    RegisterPanel<PanelCampfire, UIPopupPanel>("PanelCampfire");
    RegisterPanel<PanelMain, UIPopupPanel>("PanelMain");
    // Base of the four registrations that follow. Unlike the panels, these expect no template.
    engine::TypeRegistry::Register<WorldUI, engine::Behaviour>("WorldUI");
    engine::TypeRegistry::Register<CookingUpgrade, WorldUI>("CookingUpgrade");
    engine::TypeRegistry::Register<BtnSpeechBubble, WorldUI>("BtnSpeechBubble");
    // PrepareBuilding and PrepareCat have no header of their own name among the includes; they
    // come in through another one, so removing an include that looks unrelated can break these
    // lines.
    engine::TypeRegistry::Register<PrepareBuilding, WorldUI>("PrepareBuilding");
    engine::TypeRegistry::Register<PrepareCat, WorldUI>("PrepareCat");
    // A panel, separate from BtnSpeechBubble above: that one is a WorldUI, this one a UIPopupPanel
    // with its own template.
    RegisterPanel<PanelPopupSpeechBubble, UIPopupPanel>("PanelPopupSpeechBubble");
    engine::TypeRegistry::Register<AutoPressButton, engine::Behaviour>("AutoPressButton");
    engine::TypeRegistry::Register<QuickRestaurantUpgrade, engine::Behaviour>("QuickRestaurantUpgrade");
    engine::TypeRegistry::Register<BtnAdBoost, engine::Behaviour>("BtnAdBoost");
    engine::TypeRegistry::Register<BtnAdReward, engine::Behaviour>("BtnAdReward");
    engine::TypeRegistry::Register<BtnStageComplete, engine::Behaviour>("BtnStageComplete");
    RegisterPanel<PanelPopupNewCampInvitation, UIPopupPanel>("PanelPopupNewCampInvitation");
    RegisterPanel<PanelPopupTutoScreen, UIPopupPanel>("PanelPopupTutoScreen");
    RegisterPanel<PanelPopupTutorial, UIPopupPanel>("PanelPopupTutorial");
    engine::TypeRegistry::Register<ButtonParticle, engine::Behaviour>("ButtonParticle");
    // Despite their names, this class and CustomDragScrollViewBoth are registered on
    // engine::Behaviour, not on widgets::ScrollView as CustomScrollView is. Code that relies on
    // the ScrollView base does not cover them.
    engine::TypeRegistry::Register<CustomDragScrollView, engine::Behaviour>("CustomDragScrollView");
    engine::TypeRegistry::Register<CustomDragScrollViewBoth, engine::Behaviour>("CustomDragScrollViewBoth");
    engine::TypeRegistry::Register<CustomScrollView, widgets::ScrollView>("CustomScrollView");
    engine::TypeRegistry::Register<CustomUITable, widgets::LayoutGroup>("CustomUITable");
    engine::TypeRegistry::Register<CustomUIWrapContent, engine::Behaviour>("CustomUIWrapContent");
    engine::TypeRegistry::Register<FilledSpriteFillAmountAnimation, engine::Behaviour>("FilledSpriteFillAmountAnimation");
    engine::TypeRegistry::Register<FixedScrollObject, engine::Behaviour>("FixedScrollObject");
    engine::TypeRegistry::Register<FlowTexture, engine::Behaviour>("FlowTexture");
    engine::TypeRegistry::Register<GuaranteedAnimation, engine::Behaviour>("GuaranteedAnimation");
    engine::TypeRegistry::Register<RefreshParticleShader, engine::Behaviour>("RefreshParticleShader");
    engine::TypeRegistry::Register<RefreshShader, engine::Behaviour>("RefreshShader");
    engine::TypeRegistry::Register<RenderQueueChanger, engine::Behaviour>("RenderQueueChanger");
    engine::TypeRegistry::Register<TypingEffect, engine::Behaviour>("TypingEffect");
    engine::TypeRegistry::Register<UIButtonReclickDefence, engine::Behaviour>("UIButtonReclickDefence");
    engine::TypeRegistry::Register<UICenterOnChildScrollView, widgets::ScrollView>("UICenterOnChildScrollView");
    engine::TypeRegistry::Register<UICustomInput, widgets::InputField>("UICustomInput");
    engine::TypeRegistry::Register<UIImageAnimation, widgets::Sprite>("UIImageAnimation");
    // The chain here is two steps long: UIParticle builds on UIImageAnimation, which builds on
    // widgets::Sprite. The base given is the direct one, not the root.
    engine::TypeRegistry::Register<UIParticle, UIImageAnimation>("UIParticle");
    engine::TypeRegistry::Register<UINewObjectToggle, UIObjectToggle>("UINewObjectToggle");
    engine::TypeRegistry::Register<UIObjectToggle, MonoBehaviourObject>("UIObjectToggle");
    // A sibling of UINewObjectToggle: both name UIObjectToggle as their base, and neither derives
    // from the other according to these lines.
    engine::TypeRegistry::Register<UIObjectToggle_Stage, UIObjectToggle>("UIObjectToggle_Stage");
    // Not part of the toggle family in terms of type: its base is engine::Behaviour, while
    // UIObjectToggle rests on MonoBehaviourObject.
    engine::TypeRegistry::Register<UIObjectToggleController, engine::Behaviour>("UIObjectToggleController");
    engine::TypeRegistry::Register<UIScrollViewSmooth, widgets::ScrollView>("UIScrollViewSmooth");
    engine::TypeRegistry::Register<UITextureSubTexture, engine::Behaviour>("UITextureSubTexture");
    // The two tooltip classes use MonoBehaviourObject, where most widgets here use
    // engine::Behaviour directly. The base named must follow the class declaration, so check it
    // there when adding or moving a line.
    engine::TypeRegistry::Register<UIToolTipAnimation, MonoBehaviourObject>("UIToolTipAnimation");
    engine::TypeRegistry::Register<UIToolTipButton, MonoBehaviourObject>("UIToolTipButton");
    engine::TypeRegistry::Register<WidgetColorAnimation, engine::Behaviour>("WidgetColorAnimation");
}
