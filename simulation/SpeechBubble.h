#pragma once
#include <string>

#include "core/numbers/BigDecimal.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "simulation/Emotion.h"
#include "simulation/SpeechPanel.h"

class ActCustomer;
class ActServer;
class Actor;
class FoodGo;
class OrderRecipt;
class TipGo;

// Decides once per frame what its object's bubble on the speech-bubble overlay shows: a
// customer's order or mood, a staff cat's cooking timer, progress, price, emotion and stamina,
// a dish's or a tip's price. The staff bubble also runs the cooking clock of the order the cat carries.
class SpeechBubble : public engine::Behaviour {
public:
    using BigDecimal = ProjectQZR::Shared::BigDecimal;

    engine::Ref<Actor> actor;
    engine::Ref<FoodGo> foodGo;
    engine::Ref<TipGo> tipGo;

    // The overlay while it exists (looked up once per Update, never kept across frames).
    SpeechPanel* SetSpeech();
    void Speech(const BigDecimal& price, bool is_tired, Emotion::eType type, bool special);
    void Speech(int count, const std::string& icon, float time, float waitingTime);
    void Speech(float time, bool is_tired, Emotion::eType type);
    void SpeechHeart(float time, Emotion::eType eType);
    void SpeechHide();
    void HideOrTired(bool is_tired);
    void SpeechGague(float per, float refreshTime);
    void SpeechHideGague();
    void UpdateSpeech(float waitTime);
    void UpdateTimer();
    void UpdateFoodSpeech();
    void UpdateTipSpeech();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The order bubble of a receipt whose unit count the caller has just counted.
    void SpeakOrder(const OrderRecipt& recipt, int count, float waitTime);
    // The overlay of the Update under way, else looked up; and this object as its target.
    SpeechPanel* Panel() { return _panel ? _panel : SetSpeech(); }
    SpeechTarget Target() { return {gameObject(), _bubble}; }

    // The actor's kind, found once.
    engine::Ref<ActCustomer> _customer;
    engine::Ref<ActServer> _server;
    // The overlay, looked up once for the Update under way, and where it keeps this object's
    // bubble between frames.
    SpeechPanel* _panel = nullptr;
    SpeechSlot _bubble;
    // The order count last spoken, written out once per change.
    int _countShown = 0;
    std::string _countText;
};
