/*
 * Enters the widget component classes in the engine's type registry, each under a text name and
 * with the class it extends. The names equal the class names without their namespace. The base
 * arguments link the entries into chains that end at engine::Behaviour or engine::Collider, two
 * engine types which are named here as bases but not registered here.
 */
#include "platform/widgets/WidgetTypes.h"

#include "platform/widgets/AnchoredRect.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/CenterOnChild.h"
#include "platform/widgets/DragScrollView.h"
#include "platform/widgets/EventListener.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/InputKeyboardEvents.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Root.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/SpringPosition.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Table.h"
#include "platform/widgets/Texture.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenColor.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/Tweener.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/Widget.h"
#include "platform/engine/TypeRegistration.h"

namespace widgets {

// The second template argument is the direct base, not the root of the chain, and has to agree
// with the class declaration: Widget derives from AnchoredRect, so it is registered with
// AnchoredRect.
void RegisterWidgetTypes() {
    engine::TypeRegistry::Register<widgets::AnchoredRect, engine::Behaviour>("AnchoredRect");
    // The one entry here based on engine::Collider; the other chains lead to engine::Behaviour.
    engine::TypeRegistry::Register<widgets::BoxCollider, engine::Collider>("BoxCollider");
    engine::TypeRegistry::Register<widgets::Button, engine::Behaviour>("Button");
    engine::TypeRegistry::Register<widgets::Camera, engine::Behaviour>("Camera");
    engine::TypeRegistry::Register<widgets::DragScrollView, engine::Behaviour>("DragScrollView");
    engine::TypeRegistry::Register<widgets::EventListener, engine::Behaviour>("EventListener");
    // A derived type may come before its base: Grid names LayoutGroup, whose own entry follows
    // three lines later. The order of the calls therefore does not follow inheritance.
    engine::TypeRegistry::Register<widgets::Grid, widgets::LayoutGroup>("Grid");
    engine::TypeRegistry::Register<widgets::ImageWidget, widgets::Widget>("ImageWidget");
    engine::TypeRegistry::Register<widgets::Label, widgets::Widget>("Label");
    engine::TypeRegistry::Register<widgets::LayoutGroup, engine::Behaviour>("LayoutGroup");
    engine::TypeRegistry::Register<widgets::Panel, widgets::AnchoredRect>("Panel");
    engine::TypeRegistry::Register<widgets::ProgressBar, engine::Behaviour>("ProgressBar");
    engine::TypeRegistry::Register<widgets::Root, engine::Behaviour>("Root");
    engine::TypeRegistry::Register<widgets::ScrollView, engine::Behaviour>("ScrollView");
    engine::TypeRegistry::Register<widgets::Slider, widgets::ProgressBar>("Slider");
    // The longest chain here: Sprite, ImageWidget, Widget, AnchoredRect, Behaviour. Leaving out a
    // middle class would cut it off from its ancestors.
    engine::TypeRegistry::Register<widgets::Sprite, widgets::ImageWidget>("Sprite");
    engine::TypeRegistry::Register<widgets::Table, widgets::LayoutGroup>("Table");
    engine::TypeRegistry::Register<widgets::Texture, widgets::ImageWidget>("Texture");
    // The four tweens share Tweener as their direct base, and Tweener itself is registered after
    // them.
    engine::TypeRegistry::Register<widgets::TweenAlpha, widgets::Tweener>("TweenAlpha");
    engine::TypeRegistry::Register<widgets::TweenColor, widgets::Tweener>("TweenColor");
    engine::TypeRegistry::Register<widgets::TweenPosition, widgets::Tweener>("TweenPosition");
    engine::TypeRegistry::Register<widgets::TweenScale, widgets::Tweener>("TweenScale");
    engine::TypeRegistry::Register<widgets::Tweener, engine::Behaviour>("Tweener");
    // Separate from the Camera entry above: a UICamera looks up a Camera on its own object, and
    // neither class derives from the other.
    engine::TypeRegistry::Register<widgets::UICamera, engine::Behaviour>("UICamera");
    engine::TypeRegistry::Register<widgets::Widget, widgets::AnchoredRect>("Widget");
    engine::TypeRegistry::Register<widgets::CenterOnChild, engine::Behaviour>("CenterOnChild");
    engine::TypeRegistry::Register<widgets::InputField, engine::Behaviour>("InputField");
    engine::TypeRegistry::Register<widgets::InputKeyboardEvents, engine::Behaviour>("InputKeyboardEvents");
    // Like Slider, this extends ProgressBar and not Behaviour directly.
    engine::TypeRegistry::Register<widgets::ScrollBar, widgets::ProgressBar>("ScrollBar");
    engine::TypeRegistry::Register<widgets::SpringPanel, engine::Behaviour>("SpringPanel");
    engine::TypeRegistry::Register<widgets::SpringPosition, engine::Behaviour>("SpringPosition");
}

}  // namespace widgets
