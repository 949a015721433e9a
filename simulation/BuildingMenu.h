#pragma once
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "simulation/Building.h"
#include "simulation/MenuIcon.h"

// The menu board of a dish group: visible from the start, it carries the placement of the
// dish's floating icon (made the first time the menu opens) and of the level-up widget.
class BuildingMenu : public Building {
public:
    // Where the level-up widget sits around the board (CookingUpgrade::UIPositionType).
    enum class UIPositionType : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    UIPositionType uiPositionType = UIPositionType::Top;
    engine::Vector2 uiOffset;
    float uiTailOffset = 0;

    static constexpr const char* MenuIconTemplate = "Prefabs/MenuIcon";

    template <class Self = BuildingMenu>
    static constexpr auto Fields() {
        return engine::FieldList(Building::Fields<Self>(), engine::F("_iconOffset", &Self::_iconOffset),
                                 engine::F("_iconRotation", &Self::_iconRotation),
                                 engine::F("uiPositionType", &Self::uiPositionType),
                                 engine::F("uiOffset", &Self::uiOffset),
                                 engine::F("uiTailOffset", &Self::uiTailOffset));
    }

    engine::Vector3 IconOffset() const { return _iconOffset; }
    engine::Vector3 IconRotation() const { return _iconRotation; }
    UIPositionType UIPosition() const { return uiPositionType; }
    engine::Vector2 UIOffset() const { return uiOffset; }
    float UITailOffset() const { return uiTailOffset; }

    BuildingType Type() const override { return BuildingType::Menu; }
    // The icon, when it has been made.
    MenuIcon* Icon() const { return _menuIcon.get(); }
    // Refreshes the icon's open and affordable marks when it exists.
    void UpdateMenuIcon();

    void Init() override;
    void ChangeTutorialStep() override;
    // Opening the menu makes its icon once, from the template (none when it is missing).
    void SetState(BuildingState state, bool isSave) override;

    // A menu board keeps itself visible and sets nothing up at creation.
    void Awake() override {}

private:
    engine::Vector3 _iconOffset{0, 0.59f, 0};
    engine::Vector3 _iconRotation{22.6f, -10.7f, -2.31f};
    engine::Ref<MenuIcon> _menuIcon;
};
