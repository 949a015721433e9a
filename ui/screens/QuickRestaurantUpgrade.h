#pragma once
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Animation.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "ui/screens/AutoPressButton.h"
#include "ui/screens/UpgradeEffectText.h"

class StageUpgradeInfo;

// The main screen's quick-buy bubble: it offers the cheapest restaurant upgrade the player can
// afford now, bought with coins through a hold-to-repeat button, with the same words and
// effect as the upgrade list's rows. The main screen picks the upgrade and opens or closes the
// bubble; its appearing and disappearing play as clips watched by two named routines.
class QuickRestaurantUpgrade : public engine::Behaviour {
public:
    static constexpr const char* OpenerRoutine = "coOpener";
    static constexpr const char* CloserRoutine = "coCloser";

    engine::Ref<widgets::Texture> _textureUpgradeIcon;
    engine::Ref<engine::GameObject> _defaultIcon;
    engine::Ref<widgets::Sprite> _spriteUpgradeType;
    engine::Ref<widgets::Label> _lableTitle;
    engine::Ref<widgets::Label> _lableDesc;
    engine::Ref<widgets::Label> _labelCost;
    engine::Ref<AutoPressButton> _btnUpgrade;
    bool isCoroutine = false;

    template <class Q = QuickRestaurantUpgrade>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("_textureUpgradeIcon", &Q::_textureUpgradeIcon),
                                 engine::F("_defaultIcon", &Q::_defaultIcon),
                                 engine::F("_spriteUpgradeType", &Q::_spriteUpgradeType),
                                 engine::F("_lableTitle", &Q::_lableTitle), engine::F("_lableDesc", &Q::_lableDesc),
                                 engine::F("_labelCost", &Q::_labelCost), engine::F("_btnUpgrade", &Q::_btnUpgrade));
    }

    // Binds the bubble to an upgrade (nothing: only the icon is reset); the bubble is unlocked.
    void Init(const StageUpgradeInfo* info);
    void SlowOpen();
    void SlowClose();
    // Plays "Close" and asks the main screen to refresh 3.5 s later (for a button or clip).
    void Close();
    bool IsAniPlay(std::string_view clip) const;
    void ClearCoroutine();
    // One purchase attempt of the bound upgrade with coins: at most once per binding.
    void CoinUpgrade();

    // The bound upgrade of the running stage; nothing when unbound or when the stage that
    // offered it has gone.
    const StageUpgradeInfo* BoundUpgrade() const;
    bool IsLocked() const { return _isLock; }

    void Awake() override;

private:
    engine::Routine Opener();
    engine::Routine Closer();

    // The bound upgrade, by its index in the running stage's catalogue (-1: none), so a stage
    // reload never leaves the bubble holding an upgrade that has gone.
    int _stageUpgradeIndex = -1;
    UpgradeEffectText::KeptDescription _description;
    engine::Ref<engine::Animation> ani;
    bool _isLock = false;
};
