#pragma once
#include "ui/screens/WorldUI.h"

// The box marker over a staff cat still in its box, moved by the game configuration's cat
// marker offset.
class PrepareCat : public WorldUI {
public:
    static constexpr auto Fields() { return WorldUI::Fields(); }

    void SetPosition() override;
};
