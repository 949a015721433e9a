#pragma once
#include "platform/engine/Behaviour.h"

// Puts the running stage's save among what the game keeps (engine::SavePoint): its marked
// changes go out in the save point's rounds at the end of a frame, together with the
// preferences, so several changes in one frame give one write. See docs/stage.md.
class StageSaveFlusher : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    int _part = 0;
};
