#pragma once
#include <vector>

#include "platform/engine/FieldsFwd.h"
#include "core/numbers/BigDecimal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "ui/framework/UIPopupPanel.h"
#include "ui/screens/RestaurantUpgradeItem.h"

class StageUpgradeInfo;
class StageUpgradeManager;

// The restaurant upgrades on offer (the first two pending of each set), cheapest first, one
// row each. Buying rebuilds the list; when nothing listed is affordable with coins, the first
// row also offers a gem purchase. Carries tutorial steps 12-15 and 18-21, in which one fixed
// upgrade is free.
class PanelPopupRestaurantUpgrade : public UIPopupPanel {
public:
    engine::Ref<engine::GameObject> _btnClose;
    engine::Ref<engine::GameObject> _btnBack;
    engine::Ref<RestaurantUpgradeItem> _baseObjectRestaurantUpgradeItem;
    engine::Ref<widgets::Grid> _gridUpgradeItemList;
    engine::Ref<widgets::ScrollView> _scrollViewUpgradeItemList;
    engine::Ref<engine::GameObject> _empty;
    engine::Ref<widgets::Label> _labelCoin;
    engine::Ref<widgets::Label> _labelCoinRate;

    template <class P = PanelPopupRestaurantUpgrade>
    static constexpr auto Fields() {
        return engine::FieldList(
            UIPopupPanel::Fields<P>(), engine::F("_btnClose", &P::_btnClose), engine::F("_btnBack", &P::_btnBack),
            engine::F("_baseObjectRestaurantUpgradeItem", &P::_baseObjectRestaurantUpgradeItem),
            engine::F("_gridUpgradeItemList", &P::_gridUpgradeItemList),
            engine::F("_scrollViewUpgradeItemList", &P::_scrollViewUpgradeItemList), engine::F("_empty", &P::_empty),
            engine::F("_labelCoin", &P::_labelCoin), engine::F("_labelCoinRate", &P::_labelCoinRate));
    }

    void Awake() override;
    // Every row's buttons and the gem offer, after a coin change.
    void Refresh();
    // The list again after a purchase.
    void ProcessUpgrade();
    void TutoClose();

    const std::vector<const StageUpgradeInfo*>& StageUpgradeInfos() const { return _stageUpgradeInfos; }
    const std::vector<engine::Ref<RestaurantUpgradeItem>>& Rows() const { return m_rows; }

protected:
    void OnIn(bool isFirstCall) override;
    void OnOut(bool isCloseAll) override;
    void OnUpdate() override;

private:
    // Lists the offers and makes their rows; answers the tutorial row's coin button when asked
    // for and there is one.
    engine::GameObject* Build(bool findTutorialRow);
    bool AnyAffordable() const;
    void ShowFirstRowCashOffer();

    const StageUpgradeManager* _stageUpgradeManager = nullptr;
    std::vector<const StageUpgradeInfo*> _stageUpgradeInfos;
    std::vector<ProjectQZR::Shared::BigDecimal> m_costs;
    std::vector<engine::Ref<RestaurantUpgradeItem>> m_rows;
};
