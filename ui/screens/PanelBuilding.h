#pragma once
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "simulation/BuildingScreen.h"
#include "ui/framework/UIPopupPanel.h"
#include "ui/screens/CookingUpgrade.h"


// The plain panel of the main phase that hosts the dish bubble (CookingUpgrade) over the
// stage. The camera's tap handler opens the bubble on a menu board or cooking table and closes
// it on other taps; the tutorial keeps it open at its building steps.
class PanelBuilding : public UIPopupPanel, public BuildingScreen {
public:
    engine::Ref<engine::GameObject> _anchorCenter;
    engine::Ref<engine::GameObject> _baseObjectBuilingPrepare;
    engine::Ref<CookingUpgrade> _cookingUpgrade;

    template <class Self = PanelBuilding>
    static constexpr auto Fields() {
        return engine::FieldList(UIPopupPanel::Fields<Self>(), engine::F("_anchorCenter", &Self::_anchorCenter),
                                 engine::F("_baseObjectBuilingPrepare", &Self::_baseObjectBuilingPrepare),
                                 engine::F("_cookingUpgrade", &Self::_cookingUpgrade));
    }

    void InIt() override;
    void Refresh() override;
    void TryOpenBuildingGroupUpgrade(BuildingMenu& buildingMenu) override;
    void CloseBuildingGroupUpgrade() override;
    void CloseBuildingTutorial() override;

    // The bubble is shown (and bound to a menu board).
    bool IsBubbleShown() const;

    void Awake() override;
};
