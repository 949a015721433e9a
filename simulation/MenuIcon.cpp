/*
 * Keeps a dish's icon placed over its building and its material in step with the game.
 * SetBuildingMenu binds the menu, asks for the picture and does the first placement and refresh.
 * After that Update looks up the configuration once and runs UpdatePos, which leaves the pose
 * alone while _placed still matches, and UpdateArrow, which animates the cut-off. Referesh and
 * TutorialRefresh are not part of the frame work, so a change in the state they show appears only
 * when they are called.
 */
#include "simulation/MenuIcon.h"

#include "content/versions/ResourceManager.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "refdata/CReferenceManager.h"
#include "simulation/BuildingGroup.h"
#include "simulation/BuildingMenu.h"
#include "simulation/GameConfigManager.h"
#include "simulation/TutorialManager.h"

using Step = TutorialManager::eTutorialStep;

void MenuIcon::Awake() {
    engine::Renderer* renderer = _model ? _model->GetComponent<engine::Renderer>() : nullptr;
    // material() comes first because it gives the board its own copy; sharedMaterial then reads
    // that copy.
    if (renderer && renderer->material()) _material = renderer->sharedMaterial;
}

void MenuIcon::SetBuildingMenu(BuildingMenu* buildingMenu) {
    _buildingMenu = buildingMenu;
    BuildingGroup* group = buildingMenu ? buildingMenu->Group() : nullptr;
    const auto& references = YARQ::ReferenceTable::References();
    // Without a group or a known dish no picture is asked for, yet the icon is still placed.
    if (const auto* cooking = group ? references.FindRefCooking(group->ProducibleCookingID()) : nullptr) {
        ResourceManager::GetCookingIcon(
            cooking->CookingAssetID(),
            ResourceManager::RequestCallback(this, [this](bool, const std::string&, AssetEnum,
                                                          const ResourceManager::AssetPtr& picture) {
                // The answer may come later, so the material and the kind of asset are checked
                // here and not at the request.
                if (_material && picture && picture->kind == bundles::AssetKind::Texture)
                    _material->SetTexture(CookingProperty, picture->name);
            }));
    }
    UpdatePos(GameConfigManager::Instance_noneCreate());
    Referesh();
}

void MenuIcon::Referesh() {
    const BuildingMenu* menu = _buildingMenu.get();
    const BuildingGroup* group = menu ? menu->Group() : nullptr;
    if (!_material || !group) return;
    _material->SetFloat(IsActiveProperty, group->IsActive() ? 1.0f : 0.0f);
    // Either reason lights it: a dish that can be opened, or one that can go up a level.
    _material->SetFloat(IsNewProperty, group->IsAbleActive() || group->IsAbleLevelUp() ? 1.0f : 0.0f);
}

void MenuIcon::TutorialRefresh() {
    TutorialManager& tutorial = TutorialManager::Instance();
    const int step = tutorial.GetTutorialStep();
    if (_model) _model->SetActive(step > static_cast<int>(Step::eMasterIdle));
    if (step == static_cast<int>(Step::eShowMenu) || step == static_cast<int>(Step::eFirstRecipt))
        tutorial.TutoscreenUpdate(&gameObject(), false, false, 0);
}

// Inline: every icon asks each frame, and most frames nothing it is placed from moved.
[[gnu::always_inline]] inline bool MenuIcon::IsPlaced(const engine::Transform& building, const BuildingMenu& menu,
                                                      const engine::Vector3& size) const {
    // The icon's own version is compared too, so an icon moved by anything else is placed again.
    const Placement& was = _placed;
    return building.HasWorldVersion(was.building) && SameBits(was.offset, menu.IconOffset()) &&
           SameBits(was.tilt, menu.IconRotation()) && SameBits(was.size, size) && transform().HasWorldVersion(was.icon);
}

void MenuIcon::UpdatePos(const GameConfigManager* config) {
    const BuildingMenu* menu = _buildingMenu.get();
    if (!menu) return;
    const engine::Transform& building = menu->transform();
    const engine::Vector3 size = config ? config->IconSize() : engine::Vector3::one();
    if (!IsPlaced(building, *menu, size)) Place(building, *menu, size);
}

// Apart from UpdatePos, which most frames returns before it.
[[gnu::noinline]] void MenuIcon::Place(const engine::Transform& building, const BuildingMenu& menu,
                                       const engine::Vector3& size) {
    // The icon's version is 0 for now, as it is known only once the icon has been moved.
    const Placement wanted{building.worldVersion(), menu.IconOffset(), menu.IconRotation(), size, 0};
    engine::Transform& icon = transform();
    icon.SetPosition(building.position() + wanted.offset);
    // The building's turn enters as its radian figure read as degrees, so the icon keeps the
    // tilt of IconRotation towards the camera and turns only slightly with its building.
    const engine::Vector3 turned = building.rotation().eulerAngles() * engine::Mathf::Deg2Rad + wanted.tilt;
    // A building turned 90 degrees about y adds only about 1.57 degrees (90 * 0.01745) to the
    // tilt's y.
    icon.SetRotation(engine::Quaternion::Euler(turned));
    icon.SetLocalScale(wanted.size);
    // Read after placing: the building's version too, should placing the icon have moved it.
    _placed = wanted;
    _placed.building = building.worldVersion();
    _placed.icon = icon.worldVersion();
}

void MenuIcon::UpdateArrow(const GameConfigManager* config) {
    static const engine::Material::Property arrowCutoff = engine::Material::PropertyId(ArrowCutoffProperty);
    const float total = config ? config->ArrowTotalPlayTime() : GameConfigManager::DefaultArrowTotalPlayTime;
    const float lowest = config ? config->MinArrowCufoff() : GameConfigManager::DefaultMinArrowCufoff;
    const float t = _currentArrowPlayTime + engine::Time::deltaTime();
    // A cycle of no length holds the arrow at its lowest cut-off.
    const float progress = total > 0 ? engine::Mathf::Clamp01(t / total) : 1.0f;
    // Falls from 1 to the lowest value: with the defaults, halfway through (0.45 of 0.9 s) it is 1
    // - 0.847 * 0.5 = 0.5765.
    if (_material) _material->SetFloat(arrowCutoff, (lowest - 1) * progress + 1);
    // The frame that runs past the end still draws the lowest value; the time then restarts from 0
    // and the excess is dropped.
    _currentArrowPlayTime = t > total ? 0 : t;
}

void MenuIcon::Update() {
    const GameConfigManager* config = GameConfigManager::Instance_noneCreate();
    UpdatePos(config);
    UpdateArrow(config);
}
