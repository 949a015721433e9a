#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/numbers/BigDecimal.h"
#include "platform/engine/Animation.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Methods.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"
#include "simulation/Emotion.h"
#include "simulation/SpeechPanel.h"
#include "ui/screens/WorldUI.h"

// One bubble over a cat or a tip: a customer's order with its eating dial, the price a dish
// earned, a mood icon, a staff cat's stamina gauge, or a timer dial. Tapping a customer's bubble
// makes the customer eat at once. Pooled by the speech-bubble overlay: `isReady` marks a bubble
// back in the pool. A bubble whose target has gone returns to the pool by itself.
class BtnSpeechBubble final : public WorldUI {
public:
    using BigDecimal = ProjectQZR::Shared::BigDecimal;
    static constexpr float PriceHeightOverCat = 158;
    static constexpr float PriceHeightOverTip = 30;
    static constexpr float MoodHeightOverCustomer = 170;
    static constexpr float MoodHeightOverOthers = 201.5f;
    static constexpr float TapEffectHideDelay = 1;
    static constexpr const char* WarningClip = "HPWarning";
    static constexpr const char* OpenClip = "BubbleOpen";

    int id = 0;
    engine::Ref<widgets::Sprite> sprBubble;
    engine::Ref<widgets::Label> lblMsg;
    engine::Ref<widgets::Label> lbPrice;
    engine::Ref<widgets::Sprite> sprMenuIcon;
    engine::Ref<widgets::Sprite> sprTime;
    engine::Ref<engine::GameObject> goOrder;
    engine::Ref<engine::GameObject> goTimer;
    engine::Ref<engine::GameObject> goPrice;
    engine::Ref<widgets::Sprite> sprEatTimer;
    engine::Ref<widgets::Sprite> sprTail;
    engine::Ref<widgets::Sprite> sprEat;
    engine::Ref<engine::GameObject> fxHeart;
    engine::Ref<widgets::Sprite> sprHeart;
    engine::Ref<widgets::ProgressBar> sliderHP;
    engine::Ref<engine::GameObject> goHP;
    engine::Ref<widgets::Sprite> sliderBG;
    engine::Ref<widgets::BoxCollider> collider;
    engine::Ref<engine::GameObject> goTutorialPos;
    engine::Ref<engine::GameObject> FX;
    engine::Ref<engine::Animation> anis;

    template <class B = BtnSpeechBubble>
    static constexpr auto Fields() {
        return engine::FieldList(
            WorldUI::Fields(), engine::F("id", &B::id), engine::F("sprBubble", &B::sprBubble),
            engine::F("lblMsg", &B::lblMsg), engine::F("lbPrice", &B::lbPrice), engine::F("sprMenuIcon", &B::sprMenuIcon),
            engine::F("sprTime", &B::sprTime), engine::F("goOrder", &B::goOrder), engine::F("goTimer", &B::goTimer),
            engine::F("goPrice", &B::goPrice), engine::F("sprEatTimer", &B::sprEatTimer), engine::F("sprTail", &B::sprTail),
            engine::F("sprEat", &B::sprEat), engine::F("fxHeart", &B::fxHeart), engine::F("sprHeart", &B::sprHeart),
            engine::F("sliderHP", &B::sliderHP), engine::F("goHP", &B::goHP), engine::F("sliderBG", &B::sliderBG),
            engine::F("collider", &B::collider), engine::F("goTutorialPos", &B::goTutorialPos), engine::F("FX", &B::FX),
            engine::F("anis", &B::anis));
    }
    static constexpr auto Methods() { return engine::MethodList(engine::M("HideDelay", &BtnSpeechBubble::HideDelay)); }

    // The sprite of a mood; empty for none.
    static std::string_view EmotionSprite(Emotion::eType type);

    void Init(engine::GameObject* go) override;
    void Init(engine::GameObject* target, bool isTired, Emotion::eType type, float time);
    void Init(engine::GameObject* target, const std::string& msg, const std::string& icon, float time, float waitingTime);
    void Init(engine::GameObject* target, const BigDecimal& price, bool isTired, bool isSpecial);
    void InitHeart(engine::GameObject* target, Emotion::eType eType);
    void UpdateSpeech(const std::string& msg, const std::string& icon, float time, float waitingTime);
    void UpdateSpeech(const BigDecimal& price, bool isTired, bool special);
    void UpdateSpeech(float time, Emotion::eType type, bool isTired);
    void SpeechHeart(Emotion::eType type);
    void UpdateEmotion(Emotion::eType eType);
    void UpdateEatTimer(float time, float waitingTime);
    void ShowGague(float per);
    void HideGague();
    void Hide(bool isServer);
    void HideCompletly() { Hide(false); }
    void HideDelay();
    bool IsSameTarget(const engine::GameObject* go) const { return Follows(go); }
    // The target is a staff cat (it has an ActServer), found when the bubble was given it.
    bool ForStaff() const { return _forStaff; }
    bool isReady() const { return _isReady; }
    // The count of this bubble's changes, shared with the callers that speak through it (see
    // SpeechSlot): it moves whenever what the bubble shows may have changed, by a call or otherwise.
    const std::shared_ptr<SpeechChanges>& Changes() const { return _changes; }

    // The tap on the collider's object: the customer eats at once.
    void OnTap();
    void Start() override;
    void Update() override;
    void OnDisable() override { Changed(); }
    void OnDestroy() override { Changed(); }

private:
    void ShowGroups(bool order, bool timer, bool price);
    void SetMood(bool shown);
    void StartWarning();
    // Drops the pending HideDelay; asks the world only when one was set.
    void CancelHideDelay();
    // What the bubble shows is no longer the last mood, order or timer call's alone.
    void Forget() {
        _shown = Shown::Nothing;
        Changed();
    }
    void Changed() { _changes->Move(); }
    // Stops the warning clip when it plays; whether it did.
    bool StopWarning();

    bool _isReady = true;
    // A HideDelay was invoked and has neither run nor been cancelled since (it may also have
    // been dropped with its object: cancelling it again is then harmless).
    bool _hideDelayPending = false;
    // The last mood, order, timer or price call and what it showed, or a staff cat's hide, while
    // nothing else has been shown since: the same call again only moves what moves (a dial, the
    // texts). Every other call that changes what the bubble shows forgets it.
    enum class Shown : uint8_t { Nothing, Mood, Order, Timer, Price, Hidden };
    Shown _shown = Shown::Nothing;
    Emotion::eType _shownMood = Emotion::eType::eNone;
    // An order: waited past the boredom time, and under the eat timer's 5 s; a timer or a price:
    // tired, and a price: special.
    bool _shownBored = false;
    bool _shownCalm = false;
    float _shownTime = 0;
    BigDecimal _shownPrice;
    bool _forStaff = false;
    std::shared_ptr<SpeechChanges> _changes = std::make_shared<SpeechChanges>();
};
