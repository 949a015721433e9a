#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/JsonFwd.h"

namespace engine {

// The one writer of JSON text. Compact, or indented by a number of spaces a level; either way
// laid out byte for byte as the library's dump(indent) lays out the same document: ", " never,
// "," between members, ":" after a key when compact and ": " when indented, an empty container
// as {} or []. Strings as AppendJsonString writes them; a float (Float) in the library's
// shortest round-trip form, a non-finite one as null. Values are given one at a time (a key
// before each member of an object), or as a whole document (Value).
class JsonWriter {
public:
    static constexpr int kCompact = -1;

    explicit JsonWriter(int indent = kCompact) : m_text(m_ownText), m_indent(indent) {}
    // Room a kept string is given before its first document: a document of a usual save's size
    // is then written without the string growing step by step, each step a block made and
    // dropped within the write.
    static constexpr std::size_t kFirstRoom = 8192;

    // Writes into `text`, emptied first: a caller that keeps the string from one document to
    // the next writes each into the room the last one left.
    JsonWriter(std::string& text, int indent) : m_text(text), m_indent(indent) {
        m_text.clear();
        if (m_text.capacity() < kFirstRoom) m_text.reserve(kFirstRoom);
    }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view key);

    void String(std::string_view text);
    void Bool(bool value) { Literal(value ? "true" : "false"); }
    void Null() { Literal("null"); }
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    void Float(double value);
    // A value given as ready JSON text, such as a number laid out by the caller.
    void Literal(std::string_view jsonText);
    // A whole document. A binary value is written as the library writes it compactly, as its
    // bytes and subtype; a discarded value as null.
    void Value(const Json& value);

    const std::string& text() const { return m_text; }

private:
    void BeforeValue();
    void NewLine();
    void Open(char bracket);
    void Close(char bracket);

    std::string m_ownText;
    std::string& m_text;  // m_ownText, or the caller's
    std::string m_open;  // the opening bracket of each container not yet closed
    int m_indent;
    bool m_empty = true;  // the innermost open container has no member yet
    bool m_afterKey = false;
};

// The whole document as JSON text, compact or indented (see JsonWriter).
std::string JsonText(const Json& document, int indent = JsonWriter::kCompact);

}  // namespace engine
