#pragma once
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "online/webengine/CBinaryConverter.h"
#include "online/webengine/EProtocolID.h"

namespace YARQ::WebEngine::NetworkCommon {

// What a record class declares about its protocol: its ID and whether its data is encrypted
// and compressed on the wire.
struct ProtocolDataAttribute {
    EProtocolID ProtocolID = EProtocolID::None;
    bool IsEncrypt = false;
    bool IsCompress = false;
};

// Base of every protocol record (IProtocolData). The ID and flags are no fields of the
// record: they never appear in its encoded data.
class CProtocolData {
public:
    virtual ~CProtocolData() = default;

    EProtocolID ProtocolID() const { return m_attribute.ProtocolID; }
    bool IsEncrypt() const { return m_attribute.IsEncrypt; }
    bool IsCompress() const { return m_attribute.IsCompress; }

    // The record encoded as its own (most derived) type.
    virtual std::vector<uint8_t> Serialize() const = 0;
    virtual std::string_view TypeName() const = 0;

protected:
    CProtocolData() = default;
    explicit CProtocolData(ProtocolDataAttribute attribute) : m_attribute(attribute) {}
    // A record made for an ID alone (no flags).
    explicit CProtocolData(EProtocolID id) : m_attribute{id, false, false} {}

private:
    ProtocolDataAttribute m_attribute;
};

template <class T>
concept HasProtocolAttribute = requires {
    { T::Attribute } -> std::convertible_to<ProtocolDataAttribute>;
};

// The per-type part of a record: declare `static constexpr ProtocolDataAttribute Attribute`
// in Self to give it an ID and flags (a record without one carries ID 0 and no flags), and
// Fields() for its data.
template <class Self>
class CProtocolRecord : public CProtocolData {
public:
    CProtocolRecord() : CProtocolData(AttributeOf()) {}

    std::vector<uint8_t> Serialize() const override {
        return CBinaryConverter::Serialize(static_cast<const Self&>(*this));
    }
    std::string_view TypeName() const override { return TypeNameOf<Self>(); }

    // A record of Self from bytes; nullptr for a null record.
    static std::shared_ptr<CProtocolData> Deserialize(std::span<const uint8_t> bytes) {
        auto value = CBinaryConverter::Deserialize<Self>(bytes);
        if (!value) return nullptr;
        return std::make_shared<Self>(std::move(*value));
    }

    static constexpr ProtocolDataAttribute AttributeOf() {
        if constexpr (HasProtocolAttribute<Self>) return Self::Attribute;
        else return {};
    }
};

}  // namespace YARQ::WebEngine::NetworkCommon
