#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "online/webengine/CProtocolData.h"

namespace YARQ::WebEngine::NetworkCommon {

// A class whose methods handle arriving protocols (the client, the game's web client).
class IProtocolMethodHandler {
public:
    virtual ~IProtocolMethodHandler() = default;
};

using ProtocolMethod = std::function<void(IProtocolMethodHandler& owner, const std::shared_ptr<CProtocolData>& record)>;
using RecordReader = std::shared_ptr<CProtocolData> (*)(std::span<const uint8_t> bytes);

// What a module declares, as tables built at start-up: the protocol-ID constants of its
// definer classes, its handler methods and its record types.
struct ProtocolModule {
    struct Definer {
        std::string_view className;
        std::string_view fieldName;
        EProtocolID id;
        bool isConstant = true;  // only constants carry IDs
    };
    struct Handler {
        EProtocolID id;
        ProtocolMethod method;
    };
    struct Record {
        std::string_view typeName;
        std::optional<ProtocolDataAttribute> attribute;  // none: the type is not registered
        RecordReader read;
    };
    // The protocol that answers a request; a request without one is answered by no message.
    struct Answer {
        EProtocolID request;
        EProtocolID answer;
    };
    std::vector<Definer> definers;
    std::vector<Handler> handlers;
    std::vector<Record> records;
    std::vector<Answer> answers;
};

// The entry of a record type.
template <class T>
ProtocolModule::Record RecordEntry() {
    std::optional<ProtocolDataAttribute> attribute;
    if constexpr (HasProtocolAttribute<T>) attribute = T::Attribute;
    return {TypeNameOf<T>(), attribute, &CProtocolRecord<T>::Deserialize};
}

// The entry of a handler method of Owner taking Record; another record type reaching it is
// an invalid cast.
template <class Owner, class Record>
ProtocolModule::Handler HandlerEntry(EProtocolID id, void (Owner::*method)(const Record&)) {
    return {id, [method](IProtocolMethodHandler& owner, const std::shared_ptr<CProtocolData>& record) {
                auto* self = dynamic_cast<Owner*>(&owner);
                auto* typed = dynamic_cast<const Record*>(record.get());
                if (!self || !typed) throw std::bad_cast();
                (self->*method)(*typed);
            }};
}

// The protocol registry: for each ID its record type and its handler method.
class CProtocolMethodManager {
public:
    // The process's registry, filled once by Initialize before the first connection.
    static CProtocolMethodManager& Instance();

    // Discovers the application's module, then the library's own system protocols. Failures
    // are raised as "Failed to initialize CProtocolMethodManager. Exception:{inner}".
    void Initialize(const ProtocolModule& externalModule);
    // The passes over one module: definers, handlers, records, then the answers of requests
    // (both IDs declared, one answer per request). Stops at the first failure; what was
    // registered before stays.
    void _DiscoverProtocol(const ProtocolModule& module);

    // nullptr for an ID without a handler or a record type.
    const ProtocolMethod* FindProtocolMethodInfo(EProtocolID id) const;
    const ProtocolModule::Record* FindProtocolType(EProtocolID id) const;
    // The protocol that answers a request; nullopt for a request answered by no message.
    std::optional<EProtocolID> FindAnswerProtocol(EProtocolID request) const;
    const std::vector<EProtocolID>& ProtocolIDs() const { return m_ProtocolIDs; }

private:
    std::vector<EProtocolID> m_ProtocolIDs;
    std::map<EProtocolID, ProtocolMethod> m_DictProtocolMethod;
    std::map<EProtocolID, ProtocolModule::Record> m_DictProtocolType;
    std::map<EProtocolID, EProtocolID> m_DictAnswerProtocol;
};

}  // namespace YARQ::WebEngine::NetworkCommon
