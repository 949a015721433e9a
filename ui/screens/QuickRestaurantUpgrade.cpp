/*
 * Init binds the bubble to one upgrade by index, and each purchase attempt looks that index up
 * again in the running stage. A purchase checks the lock, the bought flag and the balance, then
 * marks the upgrade, applies its effect and takes the coins. The lock it sets is cleared only by
 * the next Init. SlowOpen and SlowClose each start a clip and a routine that polls it; they share
 * isCoroutine, so a request made while either is running is dropped.
 */
#include "ui/screens/QuickRestaurantUpgrade.h"

#include "core/helpers/GameObjectUtility.h"
#include "core/sound/AudioManager.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "simulation/Stage.h"
#include "simulation/StageTimeline.h"
#include "simulation/StageUpgradeInfo.h"
#include "simulation/StageUpgradeManager.h"
#include "ui/framework/PrefabManager.h"
#include "ui/screens/AutoPressButton.h"
#include "ui/screens/PanelMain.h"
#include "ui/screens/UpgradeEffectText.h"

namespace {
constexpr float CloseRefreshDelay = 3.5f;
}

void QuickRestaurantUpgrade::Awake() {
    if (AutoPressButton* button = _btnUpgrade.get()) button->onTouch = {this, [this] {
        CoinUpgrade();
        return true;
    }};
    ani = GetComponent<engine::Animation>();
}

void QuickRestaurantUpgrade::Init(const StageUpgradeInfo* info) {
    GameObjectUtility::SafeSetActive(_textureUpgradeIcon, false);
    GameObjectUtility::SafeSetActive(_defaultIcon, true);
    _isLock = false;
    // Covers an Init that arrives before Awake has fetched the component.
    if (!ani) ani = GetComponent<engine::Animation>();
    // With -1 BoundUpgrade answers nothing, so an unbound bubble refuses every purchase.
    _stageUpgradeIndex = info ? info->Index() : -1;
    if (!info) return;
    UpgradeEffectText::Bind(*info,
                            {_lableTitle.get(), _lableDesc.get(), _textureUpgradeIcon.get(), _defaultIcon.get(),
                             _spriteUpgradeType.get()},
                            this, _description);
    GameObjectUtility::SafeText(_labelCost.get(), info->Cost().ToUnitString());
}

void QuickRestaurantUpgrade::CoinUpgrade() {
    // The upgrade and its cost are taken before the effect runs: the effect's refresh of the
    // main screen may bind the bubble to the next upgrade meanwhile.
    const StageUpgradeInfo* info = BoundUpgrade();
    Stage* stage = Stage::Instance_noneCreate();
    // The bought flag is tested as well as the lock because the same upgrade can also be bought
    // from its row in the upgrade popup.
    if (_isLock || !info || !stage || info->IsUpgraded()) return;
    const StageUpgradeInfo::BigDecimal cost = info->Cost();
    // A balance equal to the cost is enough: with 500 coins and a cost of 500 the purchase goes
    // on.
    if (stage->CurrentCoin() < cost) return;
    // Must be set before the effect runs. A rebind during the effect goes through Init, which
    // clears the lock for the new upgrade; locking afterwards would block that new upgrade
    // instead.
    _isLock = true;
    const std::string bought = "upgrade bought: " + UpgradeEffectText::TimelineName(*info);
    info->SetUpgraded(true);
    UpgradeEffectText::ApplyEffect(*info);
    stage->ProcessUpgrade();
    stage->DecreaseCoin(cost);
    StageTimeline::WithCoins(bought + " for " + cost.ToUnitString());
    AudioManager& audio = AudioManager::Instance();
    audio.StopAudioClip(AudioType::UI);
    const auto purchase = static_cast<size_t>(CommonDefine::SoundTypes::Purchase);
    // The index is checked against the clip list, so a list too short for the purchase sound only
    // leaves the purchase silent.
    if (purchase < audio.m_listGameAudioClip.size())
        audio.PlayAudioClip(audio.m_listGameAudioClip[purchase], false, AudioType::UI);
}

const StageUpgradeInfo* QuickRestaurantUpgrade::BoundUpgrade() const {
    Stage* stage = Stage::Instance_noneCreate();
    if (_stageUpgradeIndex < 0 || !stage || !stage->StageUpgradeManager()) return nullptr;
    return stage->StageUpgradeManager()->FindByIndex(_stageUpgradeIndex);
}

bool QuickRestaurantUpgrade::IsAniPlay(std::string_view clip) const {
    const engine::Animation* animation = ani.get();
    return animation && animation->IsPlaying(clip);
}

void QuickRestaurantUpgrade::ClearCoroutine() {
    StopCoroutine(OpenerRoutine);
    StopCoroutine(CloserRoutine);
}

void QuickRestaurantUpgrade::SlowOpen() {
    if (isCoroutine) return;
    gameObject().SetActive(true);
    engine::Animation* animation = ani.get();
    if (!animation) return;
    animation->Play("Appear");
    // Set before the routine starts, because the routine clears it at its end; if it finished at
    // once, setting the flag afterwards would leave it true and block later opens and closes.
    isCoroutine = true;
    StartCoroutine(OpenerRoutine, Opener());
}

engine::Routine QuickRestaurantUpgrade::Opener() {
    gameObject().SetActive(true);
    for (;;) {
        // The reference is read again on each frame, so the wait also ends when the animation
        // reference becomes empty.
        engine::Animation* animation = ani.get();
        if (!animation || !animation->isPlaying()) break;
        co_await engine::NextFrame();
    }
    isCoroutine = false;
    co_await engine::NextFrame();
}

void QuickRestaurantUpgrade::SlowClose() {
    engine::Animation* animation = ani.get();
    if (isCoroutine || !animation) return;
    animation->Play("Disappear");
    isCoroutine = true;
    if (gameObject().activeInHierarchy()) StartCoroutine(CloserRoutine, Closer());
}

engine::Routine QuickRestaurantUpgrade::Closer() {
    for (;;) {
        engine::Animation* animation = ani.get();
        if (!animation || !animation->isPlaying()) break;
        co_await engine::NextFrame();
    }
    // Cleared before the object is deactivated: if deactivation ends the routine, nothing after it
    // runs, and a flag still true would make SlowOpen refuse.
    isCoroutine = false;
    gameObject().SetActive(false);
    co_await engine::NextFrame();
}

void QuickRestaurantUpgrade::Close() {
    // Unlike SlowClose, this neither reads nor sets isCoroutine and starts no routine to
    // deactivate the object. The refresh below is requested even when there is no animation.
    if (engine::Animation* animation = ani.get()) animation->Play("Close");
    if (PanelMain* main = PrefabManager::Instance().Get<PanelMain>()) main->DelayRefresh(CloseRefreshDelay);
}
