#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/singletons/MonoSingleton.h"
#include "refdata/AccountSaveData.h"

// The player's account: the logged-in mark the title's login step waits for, and through the
// account save the gems and the levels of the collection items.
class AccountManager : public MonoSingleton<AccountManager> {
public:
    bool m_isLogin = false;
    // The account's country code; nothing sets it.
    std::string CountryCode;

    void Login() { m_isLogin = true; }
    // Called after every gem change; the collection installs its popup refresh here.
    static inline std::function<void()> cashChanged;

    int64_t Cash() const { return m_accountSaveData->_cash; }
    // Gems + cash, saved at once. No floor at zero: callers test Cash() before spending.
    void IncreaseCash(int64_t cash);
    void DecreaseCash(int64_t cash);
    void SetCollection(int id, int level);
    int GetCollection(int id) const;

protected:
    // Loads the account save from its file.
    void OnAwake() override;

private:
    std::unique_ptr<AccountSaveData> m_accountSaveData = std::make_unique<AccountSaveData>("");
};
