#pragma once
#include "core/numbers/BigDecimal.h"
#include "platform/engine/Behaviour.h"

// A tip lying on a table: the coins left there by customers of that place, shown in a bubble
// until the player taps it. Its coins are added at once on the tap and fly to the coin
// counter; the object leaves the tip list and is destroyed on the next frame.
class TipGo : public engine::Behaviour {
public:
    using BigDecimal = ProjectQZR::Shared::BigDecimal;

    // place_id: the linked building of the tip marker the tip lies on.
    void Init(int place_id, const BigDecimal& value, bool is_hide);
    // A further tip at the same place adds to this one.
    void SetPrice(const BigDecimal& add);
    const BigDecimal& GetPrice() const { return price; }
    int PlaceID() const { return placeid; }
    // Collected already (it goes on the next frame).
    bool IsCollected() const { return hide; }

    // The player's tap. At the tutorial's tap-the-tip step only once the tutorial's message
    // has shown for its lead time (then the tutorial moves on). A tip pays once.
    void GetTip();

    void Update() override;

private:
    void _GetTipe();

    int placeid = 0;
    BigDecimal price;
    bool hide = false;
};
