#pragma once
#include <array>
#include <cstdint>
#include <cstring>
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
// A call that repeats the last one of its kind, to a bubble the overlay reports unchanged since,
// is not made: it would change nothing.
class SpeechBubble : public engine::Behaviour {
public:
    using BigDecimal = ProjectQZR::Shared::BigDecimal;

    engine::Ref<Actor> actor;
    engine::Ref<FoodGo> foodGo;
    engine::Ref<TipGo> tipGo;

    // The overlay while it exists (looked up at most once per Update, never kept across frames).
    SpeechPanel* SetSpeech();
    void Speech(const BigDecimal& price, bool is_tired, Emotion::eType type, bool special);
    void Speech(int count, const std::string& icon, float time, float waitingTime);
    void Speech(float time, bool is_tired, Emotion::eType type);
    void SpeechHeart(float time, Emotion::eType eType);
    void SpeechHide();
    void HideOrTired(bool is_tired);
    void SpeechGague(float per, float refreshTime);
    void SpeechHideGague();
    void UpdateTimer();
    void UpdateFoodSpeech();
    void UpdateTipSpeech();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The last speech call the overlay was there to take, as far as telling a repeat of it needs
    // (a call made without the overlay changed nothing).
    struct Said {
        enum class Kind : uint8_t { Nothing, Mood, Price, Timer, Order, Hidden };
        Kind kind = Kind::Nothing;
        Emotion::eType mood = Emotion::eType::eNone;
        // Tired (a price, a timer), special (a price), waited past the boredom time and calm (an order).
        bool tired = false, special = false, bored = false, calm = false;
        uint32_t timeBits = 0;
        int count = 0;
        BigDecimal price;
        // The dish icon's name when it fits (kept without allocating; a longer one never repeats).
        std::array<char, 32> icon{};
        uint8_t iconSize = UINT8_MAX;
        bool SameIcon(const std::string& name) const {
            return iconSize <= icon.size() && name.size() == iconSize &&
                   std::memcmp(icon.data(), name.data(), name.size()) == 0;
        }
        void SetIcon(const std::string& name) {
            iconSize = name.size() <= icon.size() ? static_cast<uint8_t>(name.size()) : UINT8_MAX;
            if (iconSize != UINT8_MAX) std::memcpy(icon.data(), name.data(), name.size());
        }
    };
    // What an order bubble's eating time and dish icon are worked out from (whether a stage is
    // there, the first dish still to come, the eating clock of the dish on the table, the tables'
    // version): while it holds, both are as they were.
    struct OrderBasis {
        bool known = false, stage = false, dish = false, eaten = false;
        int menuID = 0;
        uint32_t eatenBits = 0;
        uint64_t tables = 0;
        bool operator==(const OrderBasis&) const = default;
    };
    // The last gauge call the overlay took.
    enum class Gauged : uint8_t { Nothing, Shown, Hidden };

    // What the bubble speaks for, found at the start: a customer, a staff cat, a dish, a tip.
    enum class Speaker : uint8_t { Nobody, Customer, Staff, Dish, Tip };

    // A customer's order, or its mood without one.
    void SpeakForCustomer(ActCustomer& customer);
    // The order bubble of a receipt whose unit count the caller has just counted.
    void SpeakOrder(const OrderRecipt& recipt, int count, float waitTime);
    void ShowMood(Emotion::eType type);
    // The last speech call was of this kind and left the bubble as it still is.
    bool Repeats(Said::Kind kind) const { return _said.kind == kind && _bubble.Unchanged(SpeechSlot::Speech); }
    // The overlay, kept once found for the Update under way (or the destroy); and this object as
    // its target.
    SpeechPanel* Panel() { return _panel ? _panel : (_panel = SetSpeech()); }
    SpeechTarget Target() { return {gameObject(), _bubble}; }

    // The actor's kind, found once.
    engine::Ref<ActCustomer> _customer;
    engine::Ref<ActServer> _server;
    Speaker _speaker = Speaker::Nobody;
    // The overlay, looked up once for the Update under way, and where it keeps this object's
    // bubble between frames.
    SpeechPanel* _panel = nullptr;
    // There is no overlay for the Update under way: its calls would change nothing, and only
    // the clocks its decisions read are run.
    bool _quiet = false;
    SpeechSlot _bubble;
    Said _said;
    // The basis of the last order said, when known.
    OrderBasis _orderBasis;
    Gauged _gauged = Gauged::Nothing;
    // The value of the last gauge shown, to the bit.
    uint32_t _gaugeBits = 0;
    // The order count last spoken, written out once per change.
    int _countShown = 0;
    std::string _countText;
};
