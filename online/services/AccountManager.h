#pragma once
#include "core/MonoSingleton.h"

// The player's account: the logged-in mark the title's login step waits for.
class AccountManager : public MonoSingleton<AccountManager> {
public:
    bool m_isLogin = false;

    void Login() { m_isLogin = true; }
};
