/*
 * Keeps one bubble in step with its target while doing as little as possible on repeated calls. An
 * Init overload binds the target and clears the memory of what was shown, then an UpdateSpeech or
 * SpeechHeart call switches the groups and records its arguments in the _shown fields. The same
 * call made again finds them unchanged and skips most of the work. Forget drops that memory and
 * Changed moves the count that callers watch, so code that alters the bubble has to go through one
 * of them. Update follows the target, or hides the bubble once the target is gone.
 */
#include "ui/screens/BtnSpeechBubble.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

#include "core/helpers/GameObjectUtility.h"
#include "platform/engine/GameObject.h"
#include "simulation/ActCustomer.h"
#include "simulation/ActServer.h"
#include "simulation/OrderRecipt.h"
#include "simulation/Stage.h"
#include "simulation/StageScreens.h"
#include "simulation/TipGo.h"
#include "simulation/TutorialScreens.h"
#include "simulation/TutorialManager.h"
#include "ui/framework/PrefabManager.h"

namespace {

// The tutorial's highlight screen is up.
bool SpotlightShown() {
    TutorialSpotlight* spotlight = StageScreens::Current().Spotlight();
    return spotlight && spotlight->Object().activeSelf();
}

void SetLocalY(engine::GameObject* go, float y) {
    if (!go) return;
    engine::Vector3 p = go->transform().localPosition();
    p.y = y;
    go->transform().SetLocalPosition(p);
}

// Whether the fill changed (to the bit: a dial at 0 is not left at -0).
bool SetFill(widgets::Sprite* sprite, float fill) {
    // The clamp comes before the comparison, so 1.2 followed by 1.5 is no change: both are a full
    // dial.
    if (!sprite) return false;
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (std::bit_cast<uint32_t>(sprite->fillAmount) == std::bit_cast<uint32_t>(fill)) return false;
    sprite->fillAmount = fill;
    return true;
}

}  // namespace

std::string_view BtnSpeechBubble::EmotionSprite(Emotion::eType type) {
    switch (type) {
        case Emotion::eType::eTired: return "Icon_State_Tired";
        case Emotion::eType::eRest: return "Icon_State_Sleepy";
        case Emotion::eType::eAngry: return "Icon_State_Angry";
        case Emotion::eType::eHappy: return "Icon_State_Delicious";
        case Emotion::eType::eBoard: return "Icon_State_Boring";
        case Emotion::eType::eDisappoint: return "Icon_State_Disappointed";
        case Emotion::eType::eRefresh: return "Icon_State_Healing";
        // Moods without a sprite give an empty name, which UpdateEmotion takes as the order to
        // switch the icon off.
        default: return {};
    }
}

void BtnSpeechBubble::Start() {
    if (widgets::BoxCollider* tap = collider.get())
        GameObjectUtility::SafeSetClickEvent(&tap->gameObject(), {this, [this](engine::GameObject*) { OnTap(); }});
}

void BtnSpeechBubble::CancelHideDelay() {
    if (!_hideDelayPending) return;
    CancelInvoke("HideDelay");
    _hideDelayPending = false;
}

// The common start of the other Init overloads, which fill in the content afterwards. Forgetting
// first makes their next call take the long path, even if it repeats what the bubble showed for
// its previous target. A null target is accepted; the next Update then finds none and hides the
// bubble.
void BtnSpeechBubble::Init(engine::GameObject* go) {
    Forget();
    // A bubble shown again keeps no hide pending from its last use.
    CancelHideDelay();
    SetTarget(go);
    _forStaff = go && go->GetComponent<ActServer>();
    gameObject().SetActive(true);
    _isReady = false;
    SetMood(false);
    if (go) gameObject().SetName(go->name());
    SetLocalY(goPrice.get(), go && go->GetComponent<TipGo>() ? PriceHeightOverTip : PriceHeightOverCat);
    SetLocalY(fxHeart.get(), go && go->GetComponent<ActCustomer>() ? MoodHeightOverCustomer : MoodHeightOverOthers);
    SetPosition();
}

void BtnSpeechBubble::Init(engine::GameObject* target, bool isTired, Emotion::eType type, float time) {
    Init(target);
    UpdateSpeech(time, type, isTired);
}

void BtnSpeechBubble::Init(engine::GameObject* target, const std::string& msg, const std::string& icon, float time,
                           float waitingTime) {
    Init(target);
    SetMood(false);
    UpdateSpeech(msg, icon, time, waitingTime);
}

void BtnSpeechBubble::Init(engine::GameObject* target, const BigDecimal& price, bool isTired, bool isSpecial) {
    Init(target);
    UpdateSpeech(price, isTired, isSpecial);
}

void BtnSpeechBubble::InitHeart(engine::GameObject* target, Emotion::eType eType) {
    Init(target);
    SpeechHeart(eType);
}

void BtnSpeechBubble::ShowGroups(bool order, bool timer, bool price) {
    Changed();
    // Without this, a HideDelay left from an earlier tap would close the bubble on its new
    // content.
    CancelHideDelay();
    GameObjectUtility::SafeSetActive(goOrder, order);
    GameObjectUtility::SafeSetActive(goTimer, timer);
    GameObjectUtility::SafeSetActive(goPrice, price);
}

void BtnSpeechBubble::SetMood(bool shown) { GameObjectUtility::SafeSetActive(fxHeart, shown); }

void BtnSpeechBubble::UpdateSpeech(const std::string& msg, const std::string& icon, float time, float waitingTime) {
    // Written as a negated "less than", so a waiting time equal to the limit already counts as
    // bored.
    const bool bored = !(waitingTime < Stage::BoredomSeconds(Stage::Instance_noneCreate()));
    const bool calm = waitingTime < SpeechPanel::CalmSeconds;
    // The same order as last shown, at the same point of its eating, with nothing else shown
    // since and no tap asked for by the tutorial: only the texts may have changed.
    const bool same = _shown == Shown::Order && _shownBored == bored && _shownCalm == calm &&
                      std::bit_cast<uint32_t>(_shownTime) == std::bit_cast<uint32_t>(time) &&
                      TutorialManager::Instance().GetTutorialStep() != static_cast<int>(TutorialManager::eTutorialStep::eClickToEat);
    if (!same) {
        ShowGroups(true, false, false);
        if (!bored) {
            SetMood(false);
        } else {
            UpdateEmotion(Emotion::eType::eBoard);
            SetMood(true);
        }
        GameObjectUtility::SafeSetActive(goHP, false);
    }
    widgets::Sprite* menuIcon = sprMenuIcon.get();
    widgets::Label* message = lblMsg.get();
    // Compared before the texts are assigned, since afterwards no difference would be left to see.
    // An empty icon name keeps the icon already there.
    if ((!icon.empty() && menuIcon && menuIcon->spriteName != icon) || (message && message->text != msg)) Changed();
    if (!icon.empty()) GameObjectUtility::SafeSpriteName(menuIcon, icon);
    GameObjectUtility::SafeText(message, msg);
    if (same) return;
    UpdateEatTimer(time, waitingTime);
    // Recorded only after UpdateEatTimer, which calls Forget: set any earlier, the memory would be
    // wiped and each repeated order would be laid out anew.
    _shown = Shown::Order;
    _shownBored = bored;
    _shownCalm = calm;
    _shownTime = time;
}

void BtnSpeechBubble::UpdateSpeech(const BigDecimal& price, bool isTired, bool special) {
    // The same price, written the same way, as last shown with nothing else shown since.
    if (_shown == Shown::Price && _shownBored == isTired && _shownCalm == special &&
        SpeechPanel::SameDigits(_shownPrice, price))
        return;
    // Switches the order and timer off but leaves the stamina gauge as it is; of the speech calls
    // only a newly laid out order hides that.
    ShowGroups(false, false, true);
    SetMood(isTired);
    if (widgets::Label* label = lbPrice.get()) {
        label->text = price.ToUnitString();
        // Yellow for a special price, white otherwise; the white has to be set too, because a
        // pooled label keeps its last colour.
        label->color = special ? engine::Color{1.0f, 235 / 255.0f, 4 / 255.0f, 1} : engine::Color{1, 1, 1, 1};
    }
    _shown = Shown::Price;
    _shownBored = isTired;
    _shownCalm = special;
    _shownPrice = price;
}

void BtnSpeechBubble::UpdateSpeech(float time, Emotion::eType type, bool isTired) {
    // The same timer as last shown, with nothing else shown since: only its dial moves.
    if (!(_shown == Shown::Timer && _shownMood == type && _shownBored == isTired)) {
        ShowGroups(false, true, false);
        SetMood(isTired);
        UpdateEmotion(type);
        // Set after UpdateEmotion, which forgets what was shown.
        _shown = Shown::Timer;
        _shownMood = type;
        _shownBored = isTired;
    }
    if (SetFill(sprTime.get(), time)) Changed();
}

void BtnSpeechBubble::SpeechHeart(Emotion::eType type) {
    // The same mood as last shown, with nothing else shown since: nothing to do.
    if (_shown == Shown::Mood && _shownMood == type) return;
    ShowGroups(false, false, false);
    SetMood(true);
    UpdateEmotion(type);
    _shown = Shown::Mood;
    _shownMood = type;
}

void BtnSpeechBubble::UpdateEmotion(Emotion::eType eType) {
    Forget();
    widgets::Sprite* icon = sprHeart.get();
    if (!icon) return;
    const std::string_view sprite = EmotionSprite(eType);
    if (sprite.empty()) {
        GameObjectUtility::SafeSetActive(icon, false);
        // Clearing the name makes the next real mood differ from it, so its sprite is set again.
        icon->spriteName.clear();
        return;
    }
    GameObjectUtility::SafeSetActive(icon, true);
    if (icon->spriteName != sprite) icon->SetSpriteName(sprite);
}

void BtnSpeechBubble::UpdateEatTimer(float time, float waitingTime) {
    Forget();
    TutorialManager& tutorial = TutorialManager::Instance();
    // (0.2 / E) + 0.6: the last part of the eating, when the tutorial asks for the tap (the
    // eating time is read only at that step).
    if (tutorial.GetTutorialStep() == static_cast<int>(TutorialManager::eTutorialStep::eClickToEat) &&
        Stage::GetEatTime() > 0 && time <= 0.2f / Stage::GetEatTime() + 0.6f && !SpotlightShown()) {
        tutorial.CloseNonTutorialUI();
        tutorial.TutoscreenUpdate(goTutorialPos.get(), true, false, 0.1f);
    }
    ShowGroups(true, false, false);
    // May take down the boredom mood that UpdateSpeech has just put up, when the boredom limit is
    // below the calm one.
    if (waitingTime < SpeechPanel::CalmSeconds) SetMood(false);
    if (widgets::Sprite* dial = sprEatTimer.get()) {
        // The dial shows what is left: a time of 0.25 fills it to 0.75. Taps are accepted only
        // while something is left.
        SetFill(dial, 1 - time);
        if (widgets::BoxCollider* tap = collider.get()) tap->SetEnabled(time < 1);
    }
    // The tail empties over a short stretch near the end: full up to a time of 0.85, half at 0.9
    // (0.05 / 0.1), empty from 0.95.
    SetFill(sprTail.get(), std::max(1 - time - 0.05f, 0.0f) / 0.1f);
}

void BtnSpeechBubble::OnTap() {
    Changed();
    engine::GameObject* target = Target();
    if (!target) return;
    ActCustomer* customer = target->GetComponent<ActCustomer>();
    if (!customer) return;
    if (customer->orderRecipt) customer->orderRecipt->EatDirect();
    if (engine::GameObject* effect = FX.get()) {
        // An effect still active from the last tap is switched off first, as activating an active
        // object would not start it again.
        if (effect->activeSelf()) effect->SetActive(false);
        effect->SetActive(true);
    }
}

void BtnSpeechBubble::ShowGague(float per) {
    // A shown gauge is no part of an order's bubble.
    if (_shown == Shown::Order) Forget();
    // An empty gauge plays its warning again whenever the clip has ended: it is never settled.
    bool changed = per <= 0 || !GameObjectUtility::IsSafeActive(goHP);
    if (per <= 0)
        StartWarning();
    else if (StopWarning())
        changed = true;
    GameObjectUtility::SafeSetActive(goHP, true);
    widgets::ProgressBar* slider = sliderHP.get();
    // The slider's own value is read before and after, so a new `per` that leaves it where it was
    // does not count as a change.
    const float before = slider ? slider->value() : 0;
    GameObjectUtility::SafeValue(slider, per);
    if (changed || (slider && slider->value() != before)) Changed();
}

void BtnSpeechBubble::StartWarning() {
    engine::Animation* animation = anis.get();
    // Waits for whatever is playing, so the opening clip is not cut short and a running warning
    // does not restart on each call.
    if (!animation || animation->isPlaying() || !animation->GetClip(WarningClip)) return;
    animation->clip = WarningClip;
    animation->Play();
}

bool BtnSpeechBubble::StopWarning() {
    engine::Animation* animation = anis.get();
    if (!animation || animation->clip != WarningClip || !animation->IsPlaying(WarningClip)) return false;
    animation->Stop();
    if (animation->GetClip(OpenClip)) animation->clip = OpenClip;
    // The clip is cut off partway, so the background is put back to white by hand.
    if (widgets::Sprite* background = sliderBG.get()) background->color = {1, 1, 1, 1};
    return true;
}

void BtnSpeechBubble::HideGague() {
    if (!GameObjectUtility::IsSafeActive(goHP)) return;
    GameObjectUtility::SafeSetActive(goHP, false);
    Changed();
}

// A staff bubble only loses its content: its object stays active and it is not marked ready, so it
// remains with its cat. Other bubbles are deactivated and marked ready, at once or, while the tap
// effect is active, after TapEffectHideDelay. The gauge is left to HideGague in both cases.
void BtnSpeechBubble::Hide(bool isServer) {
    if (!gameObject().activeSelf()) return;
    // A staff cat's bubble hidden again with nothing shown since: nothing to do.
    if (isServer && _shown == Shown::Hidden) return;
    Forget();
    GameObjectUtility::SafeSetActive(goTimer, false);
    GameObjectUtility::SafeSetActive(goOrder, false);
    GameObjectUtility::SafeSetActive(goPrice, false);
    SetMood(false);
    if (isServer) {
        _shown = Shown::Hidden;
        return;
    }
    if (GameObjectUtility::IsSafeActive(FX)) {
        // Update calls Hide every frame once the target is gone; the check keeps those calls from
        // queueing more delays.
        if (!IsInvoking("HideDelay")) Invoke("HideDelay", TapEffectHideDelay);
        _hideDelayPending = true;
        return;
    }
    gameObject().SetActive(false);
    _isReady = true;
}

void BtnSpeechBubble::HideDelay() {
    Changed();
    _hideDelayPending = false;
    // Has to go off before Hide, which would otherwise see the effect active and put the hiding
    // off once more.
    GameObjectUtility::SafeSetActive(FX, false);
    Hide(false);
}

void BtnSpeechBubble::Update() {
    if (const engine::GameObject* target = Target()) return Follow(*target);
    if (gameObject().activeSelf()) Hide(false);
    // Needed besides Hide, which does not touch the gauge.
    HideGague();
}
