#pragma once
#include "platform/engine/MulticastCallback.h"

// Holder of the move-to-play event.
class EventManager {
public:
    using Action = Callback<void()>;

    static MulticastCallback<> m_EventMovePhaseIngame;

    // Appends `action`, or removes its last occurrence.
    static void SetEventMovePhaseIngame(const Action& action, bool add);
    static void ExcuteEvent_MovePhaseIngame();
    static void Clear();
};
