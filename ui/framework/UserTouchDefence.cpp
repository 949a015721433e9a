/*
 * Switches three scene objects independently of one another; Init puts all of them out, while
 * m_isVisible records the last icon request, not the object's real state.
 */
#include "ui/framework/UserTouchDefence.h"

#include "core/helpers/GameObjectUtility.h"

void UserTouchDefence::Init() {
    SetCollider(false);
    SetLoadingIcon(false);
    SetBlackBack(false);
}

void UserTouchDefence::SetCollider(bool bSW) { GameObjectUtility::SafeSetActive(m_goCollider, bSW); }

void UserTouchDefence::SetLoadingIcon(bool bSW) {
    m_isVisible = bSW;
    GameObjectUtility::SafeSetActive(m_loadingIcon, bSW);
}

void UserTouchDefence::SetBlackBack(bool isVisible) { GameObjectUtility::SafeSetActive(m_blackBack, isVisible); }

