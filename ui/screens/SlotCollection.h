#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

class CollectionItem;

// One collection item in the collection popup: its icon, level, bonus description and next
// value, and its gem price with the buy button. An item can be bought once the item before it
// has a level; at its highest level the slot shows the maximum marker instead of a price.
class SlotCollection : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> goLock;
    engine::Ref<engine::GameObject> buttonBuy;
    engine::Ref<engine::GameObject> buttonDisable;
    engine::Ref<engine::GameObject> buttonMax;
    engine::Ref<widgets::Sprite> spriteBuy;
    engine::Ref<widgets::Sprite> spriteGem;
    engine::Ref<engine::GameObject> goHave;
    engine::Ref<widgets::Label> lablePrice;
    engine::Ref<widgets::Label> lablePriceDisable;
    engine::Ref<widgets::Label> lableLevel;
    engine::Ref<widgets::Label> lableDesc;
    engine::Ref<widgets::Label> lableStat;
    engine::Ref<widgets::Sprite> spriteIcon;
    bool is_active = false;

    template <class S = SlotCollection>
    static constexpr auto Fields() {
        return engine::FieldList(
            engine::F("goLock", &S::goLock), engine::F("buttonBuy", &S::buttonBuy),
            engine::F("buttonDisable", &S::buttonDisable), engine::F("buttonMax", &S::buttonMax),
            engine::F("spriteBuy", &S::spriteBuy), engine::F("spriteGem", &S::spriteGem),
            engine::F("goHave", &S::goHave), engine::F("lablePrice", &S::lablePrice),
            engine::F("lablePriceDisable", &S::lablePriceDisable), engine::F("lableLevel", &S::lableLevel),
            engine::F("lableDesc", &S::lableDesc), engine::F("lableStat", &S::lableStat),
            engine::F("spriteIcon", &S::spriteIcon));
    }

    void Awake() override;
    // Binds the item (by its id); `previousLevel` is the level of the item before it.
    void Init(const CollectionItem& item, int previousLevel);
    void UpdateData(int previousLevel);
    // The buy button against the gem balance.
    void Refresh();
    void SetDesc(const std::string& text);
    void OnClickFunction(engine::GameObject* button);
    engine::GameObject* GetBtnEnableCollection() const { return buttonBuy.get(); }
    // The bound item, looked up again each time (the model may rebuild its list).
    CollectionItem* curr_collection() const;

private:
    int m_itemID = 0;
    bool m_bound = false;
};
