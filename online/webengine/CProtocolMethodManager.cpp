#include "online/webengine/CProtocolMethodManager.h"

#include <algorithm>

#include "online/webengine/CNetClient.h"

namespace YARQ::WebEngine::NetworkCommon {

CProtocolMethodManager& CProtocolMethodManager::Instance() {
    static CProtocolMethodManager registry;
    return registry;
}

void CProtocolMethodManager::Initialize(const ProtocolModule& externalModule) {
    try {
        _DiscoverProtocol(externalModule);
        _DiscoverProtocol(NetClient::CNetClient::LibraryModule());
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("Failed to initialize CProtocolMethodManager. Exception:") + e.what());
    }
}

void CProtocolMethodManager::_DiscoverProtocol(const ProtocolModule& module) {
    for (const auto& definer : module.definers) {
        const std::string name = std::string(definer.className) + "." + std::string(definer.fieldName);
        if (!definer.isConstant) throw std::runtime_error("Protocol field is not a constant. Name:" + name);
        if (std::find(m_ProtocolIDs.begin(), m_ProtocolIDs.end(), definer.id) != m_ProtocolIDs.end())
            throw std::runtime_error("Duplicate protocol. ID:" + ToString(definer.id) + ", Name:" + name);
        m_ProtocolIDs.push_back(definer.id);
    }
    const auto known = [this](EProtocolID id) {
        return std::find(m_ProtocolIDs.begin(), m_ProtocolIDs.end(), id) != m_ProtocolIDs.end();
    };
    for (const auto& handler : module.handlers) {
        if (!known(handler.id)) throw std::runtime_error("Not exists protocol. ID:" + ToString(handler.id));
        if (!m_DictProtocolMethod.emplace(handler.id, handler.method).second)
            throw std::runtime_error("An item with the same key has already been added. Key: " + ToString(handler.id));
    }
    for (const auto& record : module.records) {
        if (!record.attribute) continue;
        const EProtocolID id = record.attribute->ProtocolID;
        if (!known(id)) throw std::runtime_error("Not exists protocol. ID:" + ToString(id));
        if (!m_DictProtocolType.emplace(id, record).second)
            throw std::runtime_error("An item with the same key has already been added. Key: " + ToString(id));
    }
    for (const auto& [request, answer] : module.answers) {
        if (!known(request)) throw std::runtime_error("Not exists protocol. ID:" + ToString(request));
        if (!known(answer)) throw std::runtime_error("Not exists protocol. ID:" + ToString(answer));
        if (!m_DictAnswerProtocol.emplace(request, answer).second)
            throw std::runtime_error("An item with the same key has already been added. Key: " + ToString(request));
    }
}

const ProtocolMethod* CProtocolMethodManager::FindProtocolMethodInfo(EProtocolID id) const {
    auto it = m_DictProtocolMethod.find(id);
    return it == m_DictProtocolMethod.end() ? nullptr : &it->second;
}

const ProtocolModule::Record* CProtocolMethodManager::FindProtocolType(EProtocolID id) const {
    auto it = m_DictProtocolType.find(id);
    return it == m_DictProtocolType.end() ? nullptr : &it->second;
}

std::optional<EProtocolID> CProtocolMethodManager::FindAnswerProtocol(EProtocolID request) const {
    auto it = m_DictAnswerProtocol.find(request);
    if (it == m_DictAnswerProtocol.end()) return std::nullopt;
    return it->second;
}

}  // namespace YARQ::WebEngine::NetworkCommon
