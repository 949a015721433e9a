/*
 * Lays out JSON text in one pass, appending to a single string without building a tree. Every
 * value goes through BeforeValue, which decides on the comma and line break from three pieces of
 * state: the open brackets, whether the innermost container is still empty, and whether a key was
 * just written. Scalars end in Literal or String, containers in Open and Close, and Value drives
 * these same calls recursively for a whole document.
 */
#include "platform/engine/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/engine/Json.h"
#include "platform/engine/JsonString.h"

namespace engine {

void JsonWriter::NewLine() {
    if (m_indent < 0) return;
    m_text += '\n';
    // The depth is the number of open brackets: two open containers at indent 2 give four spaces.
    m_text.append(m_open.size() * static_cast<std::size_t>(m_indent), ' ');
}

// Puts the separator and line break before a member: a key's value follows its key directly.
void JsonWriter::BeforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    // A value at the top level has no container, so it gets neither comma nor line break.
    if (m_open.empty()) return;
    if (!m_empty) m_text += ',';
    m_empty = false;
    NewLine();
}

void JsonWriter::Open(char bracket) {
    BeforeValue();
    m_text += bracket;
    m_open += bracket;
    m_empty = true;
}

// Needs a container still open. The bracket is popped before the line break so that the closing
// one lines up with the parent's level.
void JsonWriter::Close(char bracket) {
    m_open.pop_back();
    if (!m_empty) NewLine();
    m_text += bracket;
    // Back in the parent, which now has at least this container as a member, so its next member
    // gets a comma.
    m_empty = false;
}

void JsonWriter::Key(std::string_view key) {
    BeforeValue();
    AppendJsonString(m_text, key);
    m_text += m_indent < 0 ? ":" : ": ";
    // Makes the next BeforeValue skip the separator, which was already written ahead of the key.
    m_afterKey = true;
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    AppendJsonString(m_text, text);
}

void JsonWriter::Literal(std::string_view jsonText) {
    BeforeValue();
    m_text += jsonText;
}

void JsonWriter::Integer(std::int64_t value) {
    // The longest 64-bit value takes 20 characters, sign included. to_chars adds no terminator, so
    // the length comes from the returned end pointer.
    char digits[24];
    Literal(std::string_view(digits, std::to_chars(digits, digits + sizeof digits, value).ptr));
}

void JsonWriter::Unsigned(std::uint64_t value) {
    char digits[24];
    Literal(std::string_view(digits, std::to_chars(digits, digits + sizeof digits, value).ptr));
}

void JsonWriter::Float(double value) {
    if (!std::isfinite(value)) return Null();
    std::array<char, 64> digits;  // the size of the library's own number buffer
    Literal(std::string_view(digits.data(), nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value)));
}

void JsonWriter::Value(const Json& value) {
    switch (value.type()) {
        case Json::value_t::object:
            BeginObject();
            for (const auto& [key, member] : value.items()) {
                Key(key);
                Value(member);
            }
            return EndObject();
        case Json::value_t::array:
            BeginArray();
            for (const Json& item : value) Value(item);
            return EndArray();
        case Json::value_t::string: return String(value.get_ref<const std::string&>());
        case Json::value_t::boolean: return Bool(value.get<bool>());
        case Json::value_t::number_integer: return Integer(value.get<std::int64_t>());
        case Json::value_t::number_unsigned: return Unsigned(value.get<std::uint64_t>());
        case Json::value_t::number_float: return Float(value.get<double>());
        case Json::value_t::binary: {
            const Json::binary_t& bytes = value.get_binary();
            // Going compact makes NewLine do nothing for this object alone; the saved indent is
            // put back for the members that follow.
            const int indent = m_indent;
            m_indent = kCompact;
            BeginObject();
            Key("bytes");
            BeginArray();
            for (std::uint8_t byte : bytes) Unsigned(byte);
            EndArray();
            Key("subtype");
            if (bytes.has_subtype()) Unsigned(bytes.subtype());
            else Null();
            EndObject();
            m_indent = indent;
            return;
        }
        case Json::value_t::null:
        case Json::value_t::discarded: return Null();
    }
}

std::string JsonText(const Json& document, int indent) {
    JsonWriter out(indent);
    out.Value(document);
    return out.text();
}

}  // namespace engine
