#include "online/services/AccountManager.h"

#include "core/helpers/UIUtility.h"

void AccountManager::OnAwake() {
    m_accountSaveData->Load();
    UIUtility::countryCode = [] {
        AccountManager* account = AccountManager::Instance_noneCreate();
        return account ? account->CountryCode : std::string();
    };
}

void AccountManager::IncreaseCash(int64_t cash) {
    m_accountSaveData->SetCash(m_accountSaveData->_cash + cash, true);
    if (cashChanged) cashChanged();
}

void AccountManager::DecreaseCash(int64_t cash) {
    m_accountSaveData->SetCash(m_accountSaveData->_cash - cash, true);
    if (cashChanged) cashChanged();
}

void AccountManager::SetCollection(int id, int level) { m_accountSaveData->SetCollection(id, level); }

int AccountManager::GetCollection(int id) const { return m_accountSaveData->GetCollection(id); }
