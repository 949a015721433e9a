#pragma once
#include "platform/engine/Ref.h"
#include "simulation/Building.h"
#include "ui/screens/WorldUI.h"

// The box marker over a building shown as a closed box, placed over the building's prepare
// object and moved by the building's marker offset.
class PrepareBuilding : public WorldUI {
public:
    static constexpr auto Fields() { return WorldUI::Fields(); }

    using WorldUI::Init;
    void Init(Building& building);
    void SetPosition() override;
    Building* MarkedBuilding() const { return _building.get(); }

private:
    engine::Ref<Building> _building;
};
