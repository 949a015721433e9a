/*
 * Decides each frame what the bubble over a customer, a staff cat, a dish or a tip shows, and
 * passes it to the shared overlay panel. Start fixes the kind of speaker, Update picks the
 * matching routine, and that ends in one of the Speech calls. Each call compares its input with
 * _said, the record of what was last shown, and reaches the panel only on a change. The staff
 * gauge has its own record, so speech and gauge change independently. In a quiet frame drawing is
 * skipped, but the clocks still run.
 */
#include "simulation/SpeechBubble.h"

#include <bit>
#include <cmath>

#include "platform/engine/Time.h"
#include "refdata/CReferenceManager.h"
#include "simulation/ActCustomer.h"
#include "simulation/ActServer.h"
#include "simulation/FoodGo.h"
#include "simulation/OrderRecipt.h"
#include "simulation/SpeechPanel.h"
#include "simulation/Stage.h"
#include "simulation/StageScreens.h"
#include "simulation/TipGo.h"
#include "simulation/TutorialManager.h"

namespace {

float BoredomTime() { return Stage::BoredomSeconds(Stage::Instance_noneCreate()); }

// Comparing bit patterns makes the test exact and lets a NaN equal itself, so a broken value is
// not redrawn each frame. The cost is that 0.0 and -0.0 count as different.
uint32_t Bits(float value) { return std::bit_cast<uint32_t>(value); }

// The tutorial asks for a tap on an eating customer's bubble: the bubble then works out its eat
// timer at every call.
bool TapToEat() {
    return TutorialManager::Instance().GetTutorialStep() == static_cast<int>(TutorialManager::eTutorialStep::eClickToEat);
}

}  // namespace

void SpeechBubble::Start() {
    actor = GetComponent<Actor>();
    _customer = GetComponent<ActCustomer>();
    _server = GetComponent<ActServer>();
    // FoodGo is looked up only without an actor, and TipGo only without either, so one object
    // never speaks in two roles.
    if (!actor) foodGo = GetComponent<FoodGo>();
    if (!actor && !foodGo) tipGo = GetComponent<TipGo>();
    _speaker = _customer ? Speaker::Customer
               : _server ? Speaker::Staff
               : foodGo  ? Speaker::Dish
               : tipGo   ? Speaker::Tip
                         : Speaker::Nobody;
}

SpeechPanel* SpeechBubble::SetSpeech() {
    return StageScreens::Installed() ? StageScreens::Current().SpeechBubbles() : nullptr;
}

void SpeechBubble::Speech(const BigDecimal& price, bool is_tired, Emotion::eType /*type*/, bool special) {
    if (_quiet) return;
    // A zero price has nothing to show: the bubble hides, or shows the tired face for a tired cat.
    if (price == BigDecimal()) return HideOrTired(is_tired);
    // Prices are compared by their displayed digits, so a change too small to alter the text
    // causes no redraw.
    if (Repeats(Said::Kind::Price) && _said.tired == is_tired && _said.special == special &&
        SpeechPanel::SameDigits(_said.price, price))
        return;
    SpeechPanel* panel = Panel();
    // Returning before _said is written keeps the old record, so the next call tries again once
    // there is a panel.
    if (!panel) return;
    panel->ShowSpeech(Target(), price, is_tired, special);
    _said.kind = Said::Kind::Price;
    _said.tired = is_tired;
    _said.special = special;
    _said.price = price;
}

void SpeechBubble::Speech(int count, const std::string& icon, float time, float waitingTime) {
    if (_quiet) return;
    if (count == 0) return SpeechHide();
    // How the bubble shows the wait: past the boredom time, and calm.
    const auto bored = [waitingTime] { return !(waitingTime < BoredomTime()); };
    const bool calm = waitingTime < SpeechPanel::CalmSeconds;
    // The wait is compared only by the two looks it can cause, so a growing waitingTime passes
    // unnoticed until it crosses a threshold. The tutorial tap turns the shortcut off.
    if (Repeats(Said::Kind::Order) && _said.count == count && _said.timeBits == Bits(time) && _said.calm == calm &&
        _said.bored == bored() && _said.SameIcon(icon) && !TapToEat())
        return;
    SpeechPanel* panel = Panel();
    if (!panel) return;
    // The count's text is kept between calls and rebuilt only when the number changes.
    if (_countText.empty() || count != _countShown) {
        _countText = std::to_string(count);
        _countShown = count;
    }
    panel->ShowSpeech(Target(), _countText, icon, time, waitingTime);
    // A direct call has no known receipt behind it, so the basis is cleared; SpeakOrder sets it
    // again after its own call.
    _orderBasis = {};
    _said.kind = Said::Kind::Order;
    _said.count = count;
    _said.timeBits = Bits(time);
    _said.bored = bored();
    _said.calm = calm;
    _said.SetIcon(icon);
}

void SpeechBubble::Speech(float time, bool is_tired, Emotion::eType type) {
    if (_quiet) return;
    if (time == 0) return HideOrTired(is_tired);
    if (Repeats(Said::Kind::Timer) && _said.mood == type && _said.tired == is_tired && _said.timeBits == Bits(time))
        return;
    SpeechPanel* panel = Panel();
    if (!panel) return;
    panel->ShowSpeech(Target(), is_tired, type, time);
    _said.kind = Said::Kind::Timer;
    _said.mood = type;
    _said.tired = is_tired;
    _said.timeBits = Bits(time);
}

void SpeechBubble::SpeechHeart(float time, Emotion::eType eType) {
    if (time <= 0) return SpeechHide();
    // The time only decides whether the mood shows at all; its length is not passed on.
    ShowMood(eType);
}

void SpeechBubble::ShowMood(Emotion::eType type) {
    if (_quiet) return;
    if (Repeats(Said::Kind::Mood) && _said.mood == type) return;
    SpeechPanel* panel = Panel();
    if (!panel) return;
    panel->ShowSpeech(Target(), type);
    _said.kind = Said::Kind::Mood;
    _said.mood = type;
}

void SpeechBubble::SpeechHide() {
    if (_quiet) return;
    if (Repeats(Said::Kind::Hidden)) return;
    SpeechPanel* panel = Panel();
    if (!panel) return;
    panel->HideSpeech(Target());
    _said.kind = Said::Kind::Hidden;
}

void SpeechBubble::HideOrTired(bool is_tired) {
    if (!is_tired) return SpeechHide();
    ShowMood(Emotion::eType::eTired);
}

void SpeechBubble::SpeechGague(float per, float refreshTime) {
    // A refresh in progress holds the gauge back: per 0.8 with refreshTime 0.25 gives 0.6, and the
    // gauge reaches the full 0.8 as refreshTime falls to 0.
    const float value = (1 - refreshTime) * per;
    if (_gauged == Gauged::Shown && _gaugeBits == Bits(value) && _bubble.Unchanged(SpeechSlot::Gauge)) return;
    SpeechPanel* panel = Panel();
    if (!panel) return;
    panel->ShowGague(Target(), value);
    _gauged = Gauged::Shown;
    _gaugeBits = Bits(value);
}

void SpeechBubble::SpeechHideGague() {
    // Only a staff cat's bubble has a gauge: the overlay ignores the call for any other.
    if (!_server) return;
    if (_gauged == Gauged::Hidden && _bubble.Unchanged(SpeechSlot::Gauge)) return;
    SpeechPanel* panel = Panel();
    if (!panel) return;
    panel->HideGague(Target());
    _gauged = Gauged::Hidden;
}

void SpeechBubble::SpeakOrder(const OrderRecipt& recipt, int count, float waitTime) {
    if (_quiet) return;
    const Stage* stage = Stage::Instance_noneCreate();
    const Order* dish = recipt.orders.empty() ? nullptr : recipt.orders.front().get();
    const Order* eaten = recipt.foods.empty() ? nullptr : recipt.foods.front().get();
    // The basis collects the inputs that determine the icon and the eating time. While it is
    // unchanged, the lookup and the division below can be skipped. The table version is part of it
    // because a reload may change the icon of the same dish.
    const OrderBasis basis{true,
                           stage != nullptr,
                           dish != nullptr,
                           eaten != nullptr,
                           dish ? dish->menuID : 0,
                           eaten ? Bits(eaten->CompleteTime()) : 0,
                           YARQ::ReferenceTable::References().version()};
    const bool bored = !(waitTime < Stage::BoredomSeconds(stage));
    if (_orderBasis == basis && Repeats(Said::Kind::Order) && _said.count == count &&
        _said.calm == (waitTime < SpeechPanel::CalmSeconds) && _said.bored == bored && !TapToEat())
        return;
    const float eat = stage ? Stage::GetEatTime() : 0.0f;
    const std::string& icon = recipt.GetIconName();
    // The share of eating time left: 2 of 8 seconds gives 0.25. With nothing served, EatTime
    // returns the full time and the result is 1.
    const float time = eat > 0 ? recipt.EatTime() / eat : 0.0f;
    Speech(count, icon, time, waitTime);
    // The order said follows from this basis only while it shows this time and icon.
    if (_said.kind == Said::Kind::Order && _said.timeBits == Bits(time) && _said.SameIcon(icon)) _orderBasis = basis;
}

void SpeechBubble::UpdateTimer() {
    ActServer* server = _server.get();
    if (!server) return;
    const float delta = engine::Time::deltaTime();
    Emotion& e = server->emotion;
    if (!server->myOrder.empty() && server->myOrder.front()) {
        Order& order = *server->myOrder.front();
        // RemainTime moves the order's timer forward, so it must run once per frame, even in a
        // quiet one. A running timer takes precedence over the price, and the price over the mood.
        const float t = order.RemainTime();
        if (t > 0) Speech(t, false, e.iconType);
        else if (order.price != BigDecimal() || e.iconType == Emotion::eType::eTired)
            Speech(order.price, false, Emotion::eType::eNone, order.isSpecial);
        else SpeechHeart(e.GetTime(delta), e.iconType);
    } else {
        // Without an order the bubble shows the waiting share, e.g. 3 of 12 gives 0.25; a
        // maxWaitTime of 0 counts as no wait.
        const float r = server->maxWaitTime != 0 ? server->waitTime / server->maxWaitTime : 0.0f;
        if (r > 0) Speech(r, false, e.iconType);
        else if (static_cast<int>(e.iconType) >= static_cast<int>(Emotion::eType::eRest)) SpeechHeart(e.GetTime(delta), e.iconType);
        else SpeechHide();
    }
    // The clocks have been read by this point; what follows only draws the gauge.
    if (_quiet) return;
    const float full = static_cast<float>(server->defaultStamina());
    // A full stamina of 0 (or a broken one) has no gauge rather than a NaN.
    const bool gauge = std::isfinite(full) && full > 0;
    if (!gauge) return SpeechHideGague();
    // Stamina as a share of the full value: 30 of 40 gives 0.75.
    const float p = static_cast<float>(server->stamian) / full;
    const float refresh = e.iconType == Emotion::eType::eRefresh && e.time > 0 ? e.time : 0.0f;
    SpeechGague(p, refresh);
}

void SpeechBubble::UpdateFoodSpeech() {
    FoodGo* food = foodGo.get();
    // Without an order the bubble is left as it is rather than hidden.
    if (!food || !food->order) return;
    Speech(food->order->price, false, Emotion::eType::eNone, food->order->isSpecial);
}

void SpeechBubble::UpdateTipSpeech() {
    if (const TipGo* tip = tipGo.get()) Speech(tip->GetPrice(), false, Emotion::eType::eNone, false);
}

void SpeechBubble::SpeakForCustomer(ActCustomer& customer) {
    const float w = customer.watingTime();
    if (const OrderRecipt* recipt = customer.orderRecipt.get()) {
        // The count covers unserved and uneaten units, so 0 means everything on the receipt has
        // been eaten. Boredom is then tested before the happy mood, whose emotion time is read
        // only when the customer is not bored.
        const int n = recipt->GetOrderCount();
        if (n > 0) SpeakOrder(*recipt, n, w);
        else if (w >= BoredomTime()) SpeechHeart(1, Emotion::eType::eBoard);
        else SpeechHeart(customer.emotion.GetTime(engine::Time::deltaTime()), Emotion::eType::eHappy);
        return;
    }
    // Without a receipt no clock runs.
    if (_quiet) return;
    // Boredom outranks disappointment. The constant 1 keeps either mood showing for as long as its
    // condition holds.
    if (w >= BoredomTime()) SpeechHeart(1, Emotion::eType::eBoard);
    else if (customer.emotion.iconType == Emotion::eType::eDisappoint) SpeechHeart(1, Emotion::eType::eDisappoint);
    else SpeechHide();
}

void SpeechBubble::Update() {
    // While the object has a bubble the overlay is there, and is asked for only when a call is
    // made; without one it is asked for as the frame starts, which makes it when it is missing.
    // Without either, nothing this frame decides can be shown: only the clocks it reads are run.
    if (!_bubble.bubble) {
        _panel = SetSpeech();
        _quiet = !_panel;
    }
    switch (_speaker) {
        case Speaker::Customer:
            if (ActCustomer* customer = _customer.get()) SpeakForCustomer(*customer);
            break;
        case Speaker::Staff: UpdateTimer(); break;
        // A dish's or a tip's bubble runs no clock.
        case Speaker::Dish:
            if (!_quiet) UpdateFoodSpeech();
            break;
        case Speaker::Tip:
            if (!_quiet) UpdateTipSpeech();
            break;
        case Speaker::Nobody: break;
    }
    // The panel pointer and the quiet flag hold for this frame only. Clearing the flag keeps
    // Speech calls made outside Update from being dropped by their first check.
    _panel = nullptr;
    _quiet = false;
}

// HideSpeech is called directly rather than through SpeechHide, whose check for repeats could skip
// the call.
void SpeechBubble::OnDestroy() {
    // The overlay drops the bubble of an object that is gone.
    if (SpeechPanel* panel = Panel()) panel->HideSpeech(Target());
    _panel = nullptr;
}
