#include "online/services/AccountManager.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(AccountManager, engine::Behaviour);

void AccountManager::OnAwake() { m_accountSaveData->Load(); }

void AccountManager::IncreaseCash(int64_t cash) { m_accountSaveData->SetCash(m_accountSaveData->_cash + cash, true); }

void AccountManager::DecreaseCash(int64_t cash) { m_accountSaveData->SetCash(m_accountSaveData->_cash - cash, true); }

void AccountManager::SetCollection(int id, int level) { m_accountSaveData->SetCollection(id, level); }

int AccountManager::GetCollection(int id) const { return m_accountSaveData->GetCollection(id); }
