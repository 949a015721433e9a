/*
 * Keeps one static callback list for the move-to-play event. Subscribers stay until removed or
 * until Clear, and an action added twice needs removing twice.
 */
#include "core/events/EventManager.h"

#include "core/helpers/ExtensionFunction.h"

MulticastCallback<> EventManager::m_EventMovePhaseIngame;

void EventManager::SetEventMovePhaseIngame(const Action& action, bool add) {
    if (add)
        m_EventMovePhaseIngame.Add(action);
    else
        m_EventMovePhaseIngame.RemoveLast(action);
}

void EventManager::ExcuteEvent_MovePhaseIngame() { ExtensionFunction::SafeInvoke(m_EventMovePhaseIngame); }

void EventManager::Clear() { m_EventMovePhaseIngame.Clear(); }
