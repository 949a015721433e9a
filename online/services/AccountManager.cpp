/*
 * Keeps the player's identity in memory and in the preferences, and passes gem and collection
 * changes on to the account save. OnAwake and Logout both go through Initialize, which makes a
 * fresh save object and lets Load restore the stored identity. Save must come before Login,
 * because the login report reads the ID back through PID().
 */
#include "online/services/AccountManager.h"

#include "content/versions/ResourceManager.h"
#include "core/helpers/UIUtility.h"
#include "core/helpers/Utility.h"
#include "core/numbers/IntegerText.h"
#include "online/services/AccountScreens.h"
#include "online/services/AdJustManager.h"
#include "platform/engine/PlayerPrefs.h"

using engine::PlayerPrefs;

void AccountManager::OnAwake() {
    Initialize();
    UIUtility::countryCode = [] {
        // Looked up at each call instead of capturing this, so the hook answers "" when there is
        // no manager.
        AccountManager* account = AccountManager::Instance_noneCreate();
        return account ? account->CountryCode : std::string();
    };
}

void AccountManager::IncreaseCash(int64_t cash) {
    m_accountSaveData->SetCash(m_accountSaveData->_cash + cash, true);
    // Runs after the new total is set, so a listener that reads Cash() sees it.
    if (cashChanged) cashChanged();
}

void AccountManager::DecreaseCash(int64_t cash) {
    m_accountSaveData->SetCash(m_accountSaveData->_cash - cash, true);
    if (cashChanged) cashChanged();
}

void AccountManager::SetCollection(int id, int level) { m_accountSaveData->SetCollection(id, level); }

int AccountManager::GetCollection(int id) const { return m_accountSaveData->GetCollection(id); }

int64_t AccountManager::PID() const {
    // The mutex is not recursive: code that holds it must not call either PID overload.
    std::lock_guard lock(_lockObject);
    return _pid;
}

void AccountManager::PID(int64_t pid) {
    std::lock_guard lock(_lockObject);
    _pid = pid;
}

int AccountManager::GamePlayCount() const { return PlayerPrefs::GetInt(PLAYERPREFS_PLAYCOUNT, 0); }
void AccountManager::GamePlayCount(int count) { PlayerPrefs::SetInt(PLAYERPREFS_PLAYCOUNT, count); }

void AccountManager::Login() {
    m_isLogin = true;
    AdJustManager::Instance().Login();
}

void AccountManager::Save(int64_t pid, const std::string& accesskey) {
    PID(pid);
    AccessKey = accesskey;
    // NickName doubles as the stored text: ID 42 is kept as "42", which Load parses back.
    NickName = std::to_string(pid);
    PlayerPrefs::SetString(PLAYERPREFS_PID, NickName);
    PlayerPrefs::SetString(PLAYERPREFS_ACCESS_KEY, accesskey);
}

void AccountManager::Initialize() {
    m_accountSaveData = std::make_unique<AccountSaveData>("");
    Load();
}

void AccountManager::Load() {
    int64_t registered = 0;
    const bool hasRegistered = IntegerText::TryRead(PlayerPrefs::GetString(PLAYERPREFS_REGISTERED), registered);
    int64_t stored = 0;
    if (IntegerText::TryRead(PlayerPrefs::GetString(PLAYERPREFS_PID), stored)) {
        if (!hasRegistered || registered == 0) PlayerPrefs::SetString(PLAYERPREFS_REGISTERED, std::to_string(PID()));
        PID(stored);
        NickName = std::to_string(stored);
        AccessKey = PlayerPrefs::GetString(PLAYERPREFS_ACCESS_KEY);
    } else {
        // Without a readable stored ID the player counts as unknown, and an access key left in
        // memory must not outlive the ID.
        PID(0);
        AccessKey.clear();
    }
    m_accountSaveData->Load();
}

void AccountManager::Logout() {
    PID(0);
    m_isLogin = false;
    InLobby = false;
    AccessKey.clear();
    NickName.clear();
    CountryCode.clear();
    RegionCode.clear();
    // Has to follow the clears above: Load fills the ID, NickName and AccessKey again from the
    // preferences, and clearing later would wipe them.
    Initialize();
    GameClear(false);
    AccountScreens::Current().CloseAllPopups();
    ResourceManager::Clear();
    // Load may just have restored the same ID, say 42; without this the next Login would find 42
    // already reported and send nothing.
    AdJustManager::Instance().Clear();
}

void AccountManager::GameClear(bool /*isAll*/) { Utility::ClearRandomValue(); }
