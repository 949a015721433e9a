#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "core/singletons/MonoSingleton.h"
#include "refdata/AccountSaveData.h"

// The player's account: the player ID the user-log server hands out (kept in the preferences),
// the logged-in mark the title's login step waits for, and through the account save the gems
// and the levels of the collection items.
class AccountManager : public MonoSingleton<AccountManager> {
public:
    static constexpr const char* PLAYERPREFS_PID = "playerprefs_pid";
    static constexpr const char* PLAYERPREFS_ACCESS_KEY = "playerprefs_accesskey";
    static constexpr const char* PLAYERPREFS_REGISTERED = "playerprefs_reg";
    static constexpr const char* PLAYERPREFS_PLAYCOUNT = "playcount";

    bool m_isLogin = false;
    std::string AccessKey;
    // The player ID's decimal text once an ID is known.
    std::string NickName;
    // The account's country and region codes; nothing sets them.
    std::string CountryCode;
    std::string RegionCode;
    bool InLobby = false;

    // The player ID, 0 while there is none; safe from any thread.
    int64_t PID() const;
    void PID(int64_t pid);
    bool IsMyPID(int64_t pid) const { return pid == PID(); }
    bool IsLoggedIn() const { return m_isLogin; }
    int GamePlayCount() const;
    void GamePlayCount(int count);


    // Marks the account logged in and reports a changed player ID to the attribution SDK.
    void Login();
    // Keeps the player ID and access key, in memory and in the preferences.
    void Save(int64_t pid, const std::string& accesskey);
    // A new account save, and the player ID stored in the preferences.
    void Initialize();
    void Load();
    // Forgets the player and loads the stored one again, then clears the game's state
    // (GameClear(false)), closes every popup and empties the resource caches.
    void Logout();
    // Empties the list of predetermined random values, whatever isAll says.
    void GameClear(bool isAll);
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
    mutable std::mutex _lockObject;
    int64_t _pid = 0;
    std::unique_ptr<AccountSaveData> m_accountSaveData = std::make_unique<AccountSaveData>("");
};
