#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "simulation/StageUpgradeType.h"

namespace engine {
class GameObject;
}
namespace widgets {
class Label;
class Sprite;
class Texture;
}  // namespace widgets
class StageUpgradeInfo;
class CultureInfo;

// What every screen that offers a restaurant upgrade shows of it and does with it: the title
// and description texts, the effect-kind mark, the icon, and the effect applied to the stage
// when it is bought. The upgrade list's rows and the main screen's quick bubble both use it, so
// the two never disagree on an upgrade's words or on what it does.
class UpgradeEffectText {
public:
    // The widgets of one offer; any of them may be missing.
    struct Widgets {
        widgets::Label* title = nullptr;
        widgets::Label* desc = nullptr;
        widgets::Texture* icon = nullptr;
        engine::GameObject* defaultIcon = nullptr;
        widgets::Sprite* typeMark = nullptr;
    };
    // A widget's description as last made, kept by the widget from one binding to the next
    // (the main screen's quick bubble is bound again at every coin arrival): the text is made
    // again only when its format, its argument or the number culture changed.
    struct KeptDescription {
        std::string format;
        bool customers = false;  // the argument is the customers added, else the effect amount
        std::int64_t value = 0;
        const CultureInfo* culture = nullptr;  // none until the text is first made
        std::string text;
    };

    // The title's translation, or its term when that is empty.
    static std::string Title(const StageUpgradeInfo& info);
    // The upgrade in a timeline line: "upgrade <ID> (<title>)".
    static std::string TimelineName(const StageUpgradeInfo& info);
    // The description's format (its translation, or its term) filled with its one argument: the customers added for
    // CustomerSpawn, else the effect amount in millionths as a float. Empty when the format
    // does not apply.
    static std::string Description(const StageUpgradeInfo& info);
    // The effect-kind sprite; empty (the mark is hidden) for kinds without one.
    static std::string_view TypeMarkSprite(StageUpgradeType type);
    // The effect amount: ConditionValue1 in millionths, in single precision.
    static float Amount(const StageUpgradeInfo& info);

    // Shows the upgrade on the widgets: title, description, kind mark, and the icon requested
    // from the bundles (the default icon stays until a texture arrives). An icon that arrives
    // after the widgets were bound to another upgrade is dropped. `owner` is the component
    // holding the widgets and `description`; a reply after it is gone is dropped too.
    static void Bind(const StageUpgradeInfo& info, const Widgets& widgets, const engine::Object* owner,
                     KeptDescription& description);

    // The upgrade's effect on the running stage, with the level-up effects and sound of the
    // dishes it touches. Marking it bought and opening the buildings it unlocks are the
    // caller's steps around it.
    static void ApplyEffect(const StageUpgradeInfo& info);
};
