#pragma once
#include <string>
#include <vector>

#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Table.h"
#include "simulation/CollectionScreen.h"
#include "ui/framework/UIPopupPanel.h"
#include "ui/screens/SlotCollection.h"

// The collection popup: one slot per collection item, in the model's order, and the gem
// balance. Its slots are made at the first opening and kept; a level change rebinds them and
// a gem change refreshes them. Carries tutorial steps 29 to 32.
class PanelPopupCollection : public UIPopupPanel, public CollectionScreen {
public:
    static constexpr const char* SlotTemplate = "UI/Prefabs/SlotCollection";

    engine::Ref<engine::GameObject> buttonBack;
    engine::Ref<engine::GameObject> buttonClose;
    engine::Ref<engine::Transform> gridTrans;
    std::vector<std::string> desc;
    engine::Ref<widgets::Label> _labelCash;

    template <class P = PanelPopupCollection>
    static constexpr auto Fields() {
        return engine::FieldList(UIPopupPanel::Fields<P>(), engine::F("buttonBack", &P::buttonBack),
                                 engine::F("buttonClose", &P::buttonClose), engine::F("gridTrans", &P::gridTrans),
                                 engine::F("desc", &P::desc), engine::F("_labelCash", &P::_labelCash));
    }

    void Awake() override;
    // Every slot and the gem count, while the popup is shown.
    void Refresh() override;
    void UpdateDatas() override;
    void Tutorial();
    void Tutorial2();
    void PanelClose();
    void OnClickFunction(engine::GameObject* button);

    const std::vector<engine::Ref<SlotCollection>>& Slots() const { return slots; }

protected:
    void OnIn(bool isFirstCall) override;
    void OnOut(bool isCloseAll) override;

private:
    void Init();

    std::vector<engine::Ref<SlotCollection>> slots;
    bool is_inited = false;
    engine::Ref<widgets::Table> table;
    engine::Ref<engine::GameObject> tempGo;
};
