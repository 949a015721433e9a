/*
 * Turns one upgrade's data into texts, sprites and an icon on a screen's widgets, and into changes
 * on the running stage. Bind is the display path: it reuses the caller's kept description where it
 * can and then asks for the icon, which may arrive later. A map shared by all texture widgets
 * records the icon name each one still waits for, so late replies can be told from current ones.
 * ApplyEffect is separate from the display path and reads the same condition values that the
 * description is made from.
 */
#include "ui/screens/UpgradeEffectText.h"

#include <unordered_map>

#include "content/versions/ResourceManager.h"
#include "core/helpers/GameObjectUtility.h"
#include "core/helpers/Utility.h"
#include "core/formatting/LocalizeUtility.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "refdata/CatType.h"
#include "core/numbers/TuningScale.h"
#include "simulation/Building.h"
#include "simulation/BuildingGroup.h"
#include "simulation/Stage.h"
#include "simulation/StageUpgradeInfo.h"

namespace {

// The icon each texture widget waits for, by the widget's instance id: a reply for another
// name is one the widget no longer wants.
std::unordered_map<uint64_t, std::string>& AwaitedIcons() {
    // Created at the first call and kept until the program ends, so callbacks that outlive a
    // binding can still look themselves up.
    static std::unordered_map<uint64_t, std::string> awaited;
    return awaited;
}

// Shows a loaded icon texture in place of the default icon.
void ShowIcon(widgets::Texture& icon, engine::GameObject* defaultIcon, const ResourceManager::AssetPtr& asset) {
    // Without a living texture nothing is switched, so the default icon is hidden only when there
    // is something to take its place.
    if (!asset || !asset->alive() || asset->kind != bundles::AssetKind::Texture) return;
    icon.SetMainTexture(asset->name);
    GameObjectUtility::SafeSetActive(&icon, true);
    GameObjectUtility::SafeSetActive(defaultIcon, false);
}

// Shows a held icon at once or asks for it and waits. If a widget is bound to icon A and then to
// B, the map holds B: the reply for A does not match and leaves the entry alone, and the reply for
// B removes it and is shown.
void RequestIcon(const std::string& name, widgets::Texture* icon, engine::GameObject* defaultIcon,
                 const engine::Object* owner) {
    if (!engine::IsAlive(icon)) return;
    const uint64_t id = icon->instanceId();
    // A held icon is the answer a request would give at once, with no callback made.
    if (const ResourceManager::AssetPtr* held = ResourceManager::HeldAsset(name)) {
        // Dropping the entry makes any earlier request for this widget stale; its reply would
        // otherwise replace the icon shown here.
        AwaitedIcons().erase(id);
        ShowIcon(*icon, defaultIcon, *held);
        return;
    }
    // Recorded before the request goes out, so that even an immediate reply finds its entry.
    AwaitedIcons()[id] = name;
    // The callback holds references it resolves on arrival instead of raw pointers, since the
    // widgets may be gone by then.
    engine::Ref<widgets::Texture> iconRef(icon);
    engine::Ref<engine::GameObject> defaultRef(defaultIcon);
    ResourceManager::GetRestUpgradeIcon(
        name, ResourceManager::RequestCallback(owner, [id, name, iconRef, defaultRef](
                                                          bool, const std::string&, AssetEnum,
                                                          const ResourceManager::AssetPtr& asset) {
            auto awaited = AwaitedIcons().find(id);
            if (awaited == AwaitedIcons().end() || awaited->second != name) return;
            AwaitedIcons().erase(awaited);
            if (widgets::Texture* texture = iconRef.get()) ShowIcon(*texture, defaultRef.get(), asset);
        }));
}

void LevelUpEffect(BuildingGroup& group) { group.PlayLevelUpFX(true); }

}  // namespace

std::string UpgradeEffectText::Title(const StageUpgradeInfo& info) { return LocalizeUtility::LocalizeOrTerm(info.Title()); }

std::string UpgradeEffectText::TimelineName(const StageUpgradeInfo& info) {
    return "upgrade " + std::to_string(info.ID()) + " (" + Title(info) + ")";
}

namespace {

// What a description is made of: its format and its one argument.
struct DescriptionParts {
    // A view, not a copy: the parts are meant to be used up within the call that made them, and
    // Bind copies the format into the kept description.
    std::string_view format;
    bool customers;
    std::int64_t value;
};

DescriptionParts PartsOf(const StageUpgradeInfo& info) {
    const bool customers = info.UpgradeType() == StageUpgradeType::CustomerSpawn;
    // CustomerSpawn shows ConditionValue2 as a whole number; the other kinds show ConditionValue1,
    // where 1500000 reads as 1.5.
    return {LocalizeUtility::LocalizeOrTermView(info.Desc()), customers,
            customers ? info.ConditionValue2() : info.ConditionValue1()};
}

std::string Made(const DescriptionParts& parts) {
    if (parts.customers) return Utility::SafeStringFormat(parts.format, parts.value);
    return Utility::SafeStringFormat(parts.format, TuningScale::Millionths(parts.value));
}

}  // namespace

std::string UpgradeEffectText::Description(const StageUpgradeInfo& info) { return Made(PartsOf(info)); }

std::string_view UpgradeEffectText::TypeMarkSprite(StageUpgradeType type) {
    switch (type) {
        case StageUpgradeType::CookingTime: return "Icon_Ugrade_TimeUp";
        case StageUpgradeType::CookingPrice:
        case StageUpgradeType::TotalCookingPrice: return "Icon_Ugrade_CoinUp";
        default: return {};
    }
}

float UpgradeEffectText::Amount(const StageUpgradeInfo& info) {
    return TuningScale::PercentTenThousandths(info.ConditionValue1());
}

void UpgradeEffectText::Bind(const StageUpgradeInfo& info, const Widgets& widgets, const engine::Object* owner,
                             KeptDescription& description) {
    GameObjectUtility::SafeText(widgets.title, LocalizeUtility::LocalizeOrTermView(info.Title()));
    const DescriptionParts parts = PartsOf(info);
    const CultureInfo* culture = &CultureInfo::Current();
    // The culture is compared by address and starts as null, so the first binding makes the text
    // even if all else matches. A changed language shows up as a different format, a changed
    // number style as a different culture.
    if (description.format != parts.format || description.customers != parts.customers ||
        description.value != parts.value || description.culture != culture) {
        description.format.assign(parts.format);
        description.customers = parts.customers;
        description.value = parts.value;
        description.culture = culture;
        description.text = Made(parts);
    }
    GameObjectUtility::SafeText(widgets.desc, description.text);
    RequestIcon(info.Icon(), widgets.icon, widgets.defaultIcon, owner);
    if (engine::IsAlive(widgets.typeMark)) {
        const std::string_view sprite = TypeMarkSprite(info.UpgradeType());
        // Set in both directions because the same widgets can be bound again: a mark hidden for
        // one kind must return for the next.
        GameObjectUtility::SafeSetActive(widgets.typeMark, !sprite.empty());
        if (!sprite.empty()) widgets.typeMark->SetSpriteName(sprite);
    }
}

void UpgradeEffectText::ApplyEffect(const StageUpgradeInfo& info) {
    Stage* stage = Stage::Instance_noneCreate();
    // With no stage running the effect is dropped; asking for the instance does not create one.
    if (!stage) return;
    const float amount = Amount(info);
    // The meaning depends on the kind: a cat type for the two cat kinds, a cooking ID for
    // CookingTime and CookingPrice, and a number of customers for CustomerSpawn. TotalCookingPrice
    // does not use it.
    const auto target = info.ConditionValue2();
    switch (info.UpgradeType()) {
        case StageUpgradeType::CatSpawn:
            // The cast cuts off any fraction, so an amount of 2.9 spawns 2.
            stage->SpawnActor(static_cast<CatType>(target), static_cast<int>(amount));
            break;
        case StageUpgradeType::CatSpeed:
            stage->ProcessSpeedUpgrade(static_cast<CatType>(target), amount);
            break;
        case StageUpgradeType::CookingTime:
        case StageUpgradeType::CookingPrice:
            for (const auto& entry : stage->BuildingGroups()) {
                BuildingGroup* group = entry.second.get();
                // The loop goes on after a match, so every group that produces this cooking ID
                // gets the multiplier.
                if (group->ProducibleCookingID() != target) continue;
                if (info.UpgradeType() == StageUpgradeType::CookingTime)
                    group->AddCookingTimeMultiple(amount);
                else
                    group->AddCookingSellPriceMultiple(amount);
                LevelUpEffect(*group);
            }
            break;
        case StageUpgradeType::TotalCookingPrice:
            stage->AddTotalCookingSellPriceMultiple(amount);
            // The multiplier is held by the stage and added once; this loop only plays the effect
            // on each group.
            for (const auto& entry : stage->BuildingGroups()) LevelUpEffect(*entry.second);
            break;
        case StageUpgradeType::CustomerSpawn:
            stage->ProcessCustomerSapwnUpgrade(amount, static_cast<int>(target));
            break;
        default:
            break;
    }
}
