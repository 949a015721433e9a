#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

class BuildingMenu;
class GameConfigManager;

// The floating icon over a dish's menu board: the dish's picture on a small board whose
// material shows whether the dish is open ("_IsActive"), whether the player can afford to open
// or level it ("_IsNew", with a pulsing arrow cut by "_ArrowCutoff"). It follows its menu
// building every frame (recomputing its pose only when the building, the icon's own transform or
// the icon settings changed since it last placed itself).
class MenuIcon : public engine::Behaviour {
public:
    static constexpr const char* IsActiveProperty = "_IsActive";
    static constexpr const char* IsNewProperty = "_IsNew";
    static constexpr const char* ArrowCutoffProperty = "_ArrowCutoff";
    static constexpr const char* CookingProperty = "_Cooking";

    template <class Self = MenuIcon>
    static constexpr auto Fields() { return engine::FieldList(engine::F("_model", &Self::_model)); }

    // Binds the icon to its menu, asks for the dish picture, places and refreshes it.
    void SetBuildingMenu(BuildingMenu* buildingMenu);
    // "_IsActive" from the group's open state, "_IsNew" from whether opening or the next level
    // is affordable.
    void Referesh();
    // The board is shown from tutorial step 3; steps 3 and 8 point the highlight at it.
    void TutorialRefresh();
    // Both with the scene's configuration (none: the defaults), looked up once a frame for both.
    void UpdatePos(const GameConfigManager* config);
    void UpdateArrow(const GameConfigManager* config);

    engine::GameObject* Model() const { return _model.get(); }
    engine::Material* IconMaterial() const { return _material.get(); }

    // Gives the board its own copy of its material, so each icon is coloured alone.
    void Awake() override;
    void Update() override;

private:
    // What the icon was last placed from (the building's world version, the menu's offset and
    // tilt, the icon size), and its own transform's world version right after; a building
    // version of 0 (never handed out) before the first placement.
    struct Placement {
        uint64_t building = 0;
        engine::Vector3 offset;
        engine::Vector3 tilt;
        engine::Vector3 size;
        uint64_t icon = 0;
    };
    bool IsPlaced(const engine::Transform& building, const BuildingMenu& menu, const engine::Vector3& size) const;
    void Place(const engine::Transform& building, const BuildingMenu& menu, const engine::Vector3& size);

    engine::Ref<engine::GameObject> _model;
    Placement _placed;
    float _currentArrowPlayTime = 0;
    engine::Ref<BuildingMenu> _buildingMenu;
    engine::MaterialPtr _material;
};
