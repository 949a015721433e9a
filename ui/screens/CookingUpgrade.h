#pragma once
#include <vector>

#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "simulation/BuildingMenu.h"
#include "ui/screens/WorldUI.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Table.h"
#include "ui/screens/AutoPressButton.h"

class BuildingGroup;

// The dish bubble next to a menu board: the dish's name, level, price, cooking time, stars and
// tier gauge, and the cost of opening the dish or of its next level. Holding its level-up
// button buys levels one after another; a level that starts a band shows the band's bonus
// lines for 1.5 s and flies its gems to the main screen. The bubble's object is named
// "CookingUpgrade" and carries a UI-layer collider, which the main screen's quick-bubble probes
// look for.
class CookingUpgrade : public WorldUI {
public:
    using UIPositionType = BuildingMenu::UIPositionType;
    static constexpr float RewardShowSeconds = 1.5f;

    engine::Ref<engine::GameObject> _block;
    engine::Ref<engine::GameObject> _acitveObject;
    engine::Ref<engine::GameObject> _levelUpObject;
    engine::Ref<widgets::Label> _labelLevel;
    std::vector<engine::Ref<widgets::Label>> _labelSellPrices;
    std::vector<engine::Ref<widgets::Label>> _labelTimes;
    std::vector<engine::Ref<widgets::Label>> _labelLevelUpCosts;
    std::vector<engine::Ref<widgets::Table>> _tableLevelUpCosts;
    std::vector<engine::Ref<widgets::Label>> _labelCookingNames;
    engine::Ref<AutoPressButton> _btnEnableLevelUp;
    engine::Ref<engine::GameObject> _levelUpEnableObject;
    engine::Ref<engine::GameObject> _levelUpDisableObject;
    engine::Ref<engine::GameObject> _levelUpMaxObject;
    engine::Ref<engine::GameObject> _gaugeMax;
    engine::Ref<engine::GameObject> _gaugeNormal;
    std::vector<engine::Ref<widgets::ImageWidget>> _levelUpGauges;
    engine::Ref<widgets::Grid> _starGrid;
    std::vector<engine::Ref<engine::GameObject>> _stars;
    std::vector<engine::Ref<engine::GameObject>> _starOns;
    engine::Ref<engine::GameObject> _starMax;
    engine::Ref<engine::GameObject> _cash;
    std::vector<engine::Ref<engine::GameObject>> _rewardObjects;
    std::vector<engine::Ref<widgets::Label>> _rewardLabels;
    std::vector<engine::Ref<engine::GameObject>> _activeTails;
    std::vector<engine::Ref<engine::GameObject>> _levelUpTails;

    template <class C = CookingUpgrade>
    static constexpr auto Fields() {
        return engine::FieldList(
            WorldUI::Fields(), engine::F("_block", &C::_block), engine::F("_acitveObject", &C::_acitveObject),
            engine::F("_levelUpObject", &C::_levelUpObject), engine::F("_labelLevel", &C::_labelLevel),
            engine::F("_labelSellPrices", &C::_labelSellPrices), engine::F("_labelTimes", &C::_labelTimes),
            engine::F("_labelLevelUpCosts", &C::_labelLevelUpCosts),
            engine::F("_tableLevelUpCosts", &C::_tableLevelUpCosts),
            engine::F("_labelCookingNames", &C::_labelCookingNames),
            engine::F("_btnEnableLevelUp", &C::_btnEnableLevelUp),
            engine::F("_levelUpEnableObject", &C::_levelUpEnableObject),
            engine::F("_levelUpDisableObject", &C::_levelUpDisableObject),
            engine::F("_levelUpMaxObject", &C::_levelUpMaxObject), engine::F("_gaugeMax", &C::_gaugeMax),
            engine::F("_gaugeNormal", &C::_gaugeNormal), engine::F("_levelUpGauges", &C::_levelUpGauges),
            engine::F("_starGrid", &C::_starGrid), engine::F("_stars", &C::_stars), engine::F("_starOns", &C::_starOns),
            engine::F("_starMax", &C::_starMax), engine::F("_cash", &C::_cash),
            engine::F("_rewardObjects", &C::_rewardObjects), engine::F("_rewardLabels", &C::_rewardLabels),
            engine::F("_activeTails", &C::_activeTails), engine::F("_levelUpTails", &C::_levelUpTails));
    }

    // The menu board the bubble is bound to (nothing when unbound or gone) and its group.
    BuildingMenu* GetBuildingMenu() const { return _buildingMenu.get(); }
    BuildingGroup* GetBuildingGroup() const;

    void Init(BuildingMenu& menu);
    void Init(engine::GameObject* target) override;
    void Refresh();
    // One activation or level-up attempt: true when something was bought.
    bool ClickLevelUp();
    void TutorialCheck();
    void CloseBuildingTutorial();
    void SetPosition() override;

    void Awake() override;
    void Update() override;

private:
    engine::Routine HideRewardObject();
    void ShowReward(size_t line, int type, int value);
    void FlyGems();

    engine::Ref<BuildingMenu> _buildingMenu;
    engine::Coroutine _hideRewardObjectCoroutine;
};
