#include "simulation/SpeechBubble.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "simulation/ActCustomer.h"
#include "simulation/ActServer.h"
#include "simulation/FoodGo.h"
#include "simulation/OrderRecipt.h"
#include "simulation/SpeechPanel.h"
#include "simulation/Stage.h"
#include "simulation/StageScreens.h"
#include "simulation/TipGo.h"

namespace {

float BoredomTime() {
    const Stage* stage = Stage::Instance_noneCreate();
    return stage ? stage->GetBoaringTime() : 5.0f;
}

float EatTime() {
    const Stage* stage = Stage::Instance_noneCreate();
    return stage ? stage->GetEatTime() : 0.0f;
}

}  // namespace

void SpeechBubble::Start() {
    actor = GetComponent<Actor>();
    _customer = GetComponent<ActCustomer>();
    _server = GetComponent<ActServer>();
    if (!actor) foodGo = GetComponent<FoodGo>();
    if (!actor && !foodGo) tipGo = GetComponent<TipGo>();
}

SpeechPanel* SpeechBubble::SetSpeech() { return StageScreens::Current().SpeechBubbles(); }

void SpeechBubble::Speech(const BigDecimal& price, bool is_tired, Emotion::eType /*type*/, bool special) {
    if (price == BigDecimal()) return HideOrTired(is_tired);
    if (SpeechPanel* panel = Panel()) panel->ShowSpeech(Target(), price, is_tired, special);
}

void SpeechBubble::Speech(int count, const std::string& icon, float time, float waitingTime) {
    if (count == 0) return SpeechHide();
    if (_countText.empty() || count != _countShown) {
        _countText = std::to_string(count);
        _countShown = count;
    }
    if (SpeechPanel* panel = Panel()) panel->ShowSpeech(Target(), _countText, icon, time, waitingTime);
}

void SpeechBubble::Speech(float time, bool is_tired, Emotion::eType type) {
    if (time == 0) return HideOrTired(is_tired);
    if (SpeechPanel* panel = Panel()) panel->ShowSpeech(Target(), is_tired, type, time);
}

void SpeechBubble::SpeechHeart(float time, Emotion::eType eType) {
    if (time <= 0) return SpeechHide();
    if (SpeechPanel* panel = Panel()) panel->ShowSpeech(Target(), eType);
}

void SpeechBubble::SpeechHide() {
    if (SpeechPanel* panel = Panel()) panel->HideSpeech(Target());
}

void SpeechBubble::HideOrTired(bool is_tired) {
    if (!is_tired) return SpeechHide();
    if (SpeechPanel* panel = Panel()) panel->ShowSpeech(Target(), Emotion::eType::eTired);
}

void SpeechBubble::SpeechGague(float per, float refreshTime) {
    if (SpeechPanel* panel = Panel()) panel->ShowGague(Target(), (1 - refreshTime) * per);
}

void SpeechBubble::SpeechHideGague() {
    // Only a staff cat's bubble has a gauge: the overlay ignores the call for any other.
    if (!_server) return;
    if (SpeechPanel* panel = Panel()) panel->HideGague(Target());
}

void SpeechBubble::UpdateSpeech(float waitTime) {
    ActCustomer* customer = _customer.get();
    if (!customer || !customer->orderRecipt) return;
    SpeakOrder(*customer->orderRecipt, customer->orderRecipt->GetOrderCount(), waitTime);
}

void SpeechBubble::SpeakOrder(const OrderRecipt& recipt, int count, float waitTime) {
    const float eat = EatTime();
    Speech(count, recipt.GetIconName(), eat > 0 ? recipt.EatTime() / eat : 0.0f, waitTime);
}

void SpeechBubble::UpdateTimer() {
    ActServer* server = _server.get();
    if (!server) return;
    const float delta = engine::Time::deltaTime();
    Emotion& e = server->emotion;
    const float full = static_cast<float>(server->defaultStamina());
    // A full stamina of 0 (or a broken one) has no gauge rather than a NaN.
    const bool gauge = std::isfinite(full) && full > 0;
    const float p = gauge ? static_cast<float>(server->stamian) / full : 0.0f;
    if (!server->myOrder.empty() && server->myOrder.front()) {
        Order& order = *server->myOrder.front();
        const float t = order.RemainTime();
        if (t > 0) Speech(t, false, e.iconType);
        else if (order.price != BigDecimal() || e.iconType == Emotion::eType::eTired)
            Speech(order.price, false, Emotion::eType::eNone, order.isSpecial);
        else SpeechHeart(e.GetTime(delta), e.iconType);
    } else {
        const float r = server->maxWaitTime != 0 ? server->waitTime / server->maxWaitTime : 0.0f;
        if (r > 0) Speech(r, false, e.iconType);
        else if (static_cast<int>(e.iconType) >= static_cast<int>(Emotion::eType::eRest)) SpeechHeart(e.GetTime(delta), e.iconType);
        else SpeechHide();
    }
    if (!gauge) return SpeechHideGague();
    const float refresh = e.iconType == Emotion::eType::eRefresh && e.time > 0 ? e.time : 0.0f;
    SpeechGague(p, refresh);
}

void SpeechBubble::UpdateFoodSpeech() {
    FoodGo* food = foodGo.get();
    if (!food || !food->order) return;
    Speech(food->order->price, false, Emotion::eType::eNone, food->order->isSpecial);
}

void SpeechBubble::UpdateTipSpeech() {
    if (const TipGo* tip = tipGo.get()) Speech(tip->GetPrice(), false, Emotion::eType::eNone, false);
}

void SpeechBubble::Update() {
    _panel = SetSpeech();
    const float delta = engine::Time::deltaTime();
    if (actor) {
        if (ActCustomer* customer = _customer.get()) {
            SpeechHideGague();
            const float w = customer->watingTime();
            if (customer->orderRecipt) {
                const int n = customer->orderRecipt->GetOrderCount();
                if (n > 0) SpeakOrder(*customer->orderRecipt, n, w);
                else if (w >= BoredomTime()) SpeechHeart(1, Emotion::eType::eBoard);
                else SpeechHeart(customer->emotion.GetTime(delta), Emotion::eType::eHappy);
            } else if (w >= BoredomTime()) {
                SpeechHeart(1, Emotion::eType::eBoard);
            } else if (customer->emotion.iconType == Emotion::eType::eDisappoint) {
                SpeechHeart(1, Emotion::eType::eDisappoint);
            } else {
                SpeechHide();
            }
        } else {
            UpdateTimer();
        }
    }
    if (foodGo) {
        SpeechHideGague();
        UpdateFoodSpeech();
    }
    if (tipGo) {
        SpeechHideGague();
        UpdateTipSpeech();
    }
    _panel = nullptr;
}

void SpeechBubble::OnDestroy() {
    // The overlay drops the bubble of an object that is gone.
    SpeechHide();
}
