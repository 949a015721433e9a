#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/numbers/BigDecimal.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "ui/screens/UpgradeEffectText.h"

class StageUpgradeInfo;
class StageUpgradeManager;

// One row of the restaurant-upgrade popup: the upgrade's icon, kind mark, title, description
// and coin cost, its coin purchase, and a gem offer the popup shows on its first row when no
// listed upgrade is affordable with coins. The free tutorial upgrade is a row that always
// shows as free and enabled.
class RestaurantUpgradeItem : public engine::Behaviour {
public:
    engine::Ref<widgets::Texture> _textureUpgradeIcon;
    engine::Ref<engine::GameObject> _defaultIcon;
    engine::Ref<widgets::Sprite> _spriteUpgradeType;
    engine::Ref<widgets::Label> _lableTitle;
    engine::Ref<widgets::Label> _lableDesc;
    std::vector<engine::Ref<widgets::Label>> _labelCosts;
    engine::Ref<engine::GameObject> _btnEnableUpgrade;
    engine::Ref<engine::GameObject> _btnDisableUpgrade;
    engine::Ref<engine::GameObject> _objectReddot;
    engine::Ref<engine::GameObject> _objectCashUpgrade;
    engine::Ref<widgets::Label> _labelCashCost;
    engine::Ref<engine::GameObject> _btnCashUpgrade;
    bool isTutorial = false;

    template <class R = RestaurantUpgradeItem>
    static constexpr auto Fields() {
        return engine::FieldList(
            engine::F("_textureUpgradeIcon", &R::_textureUpgradeIcon), engine::F("_defaultIcon", &R::_defaultIcon),
            engine::F("_spriteUpgradeType", &R::_spriteUpgradeType), engine::F("_lableTitle", &R::_lableTitle),
            engine::F("_lableDesc", &R::_lableDesc), engine::F("_labelCosts", &R::_labelCosts),
            engine::F("_btnEnableUpgrade", &R::_btnEnableUpgrade),
            engine::F("_btnDisableUpgrade", &R::_btnDisableUpgrade), engine::F("_objectReddot", &R::_objectReddot),
            engine::F("_objectCashUpgrade", &R::_objectCashUpgrade), engine::F("_labelCashCost", &R::_labelCashCost),
            engine::F("_btnCashUpgrade", &R::_btnCashUpgrade));
    }

    // The row whose upgrade is free at this tutorial step.
    static bool IsTutorialUpgrade(int upgradeID, int tutorialStep);
    // The gem price of a coin cost: the cost times "GemExchangeRate" (millionths), rounded up;
    // the cost itself when the key is missing or not a number. Nothing when the cost does not
    // fit a 64-bit whole number: such a row makes no gem offer.
    static std::optional<int64_t> GemPrice(const ProjectQZR::Shared::BigDecimal& cost);

    void Awake() override;
    void Init(const StageUpgradeInfo& info);
    void Refresh(bool isHideCashUpgrade);
    void ShowCashUpgrade(bool isShow);
    void Upgrade();
    void CoinUpgrade();
    void CashUpgrade();
    engine::GameObject* GetBtnEnableUpgrade() const { return _btnEnableUpgrade.get(); }
    const StageUpgradeInfo* Info() const { return _stageUpgradeInfo; }
    std::optional<int64_t> CashCost() const { return _cashCost; }

private:
    // The bound upgrade while the stage that owns it is still the running one.
    const StageUpgradeInfo* LiveInfo() const;

    const StageUpgradeInfo* _stageUpgradeInfo = nullptr;
    const StageUpgradeManager* _owner = nullptr;
    std::optional<int64_t> _cashCost;
    UpgradeEffectText::KeptDescription _description;
};
