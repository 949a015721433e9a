#pragma once
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/engine/Json.h"

namespace engine {

// Builds an engine::Json document from parser events in time linear in the input: a member is
// appended to its object without the linear key search of the object's own insertion (past its
// first few members, which are compared in place); only a key repeated within one object is
// searched for (the later value replaces the earlier one in its place, as the library's parser
// does). A value inside more than maxDepth containers stops
// the reading ("nested deeper than N levels").
class JsonBuilder : public nlohmann::json_sax<Json> {
public:
    static constexpr std::size_t kNoDepthLimit = std::numeric_limits<std::size_t>::max();

    explicit JsonBuilder(Json& root, std::size_t maxDepth = kNoDepthLimit) : m_root(root), m_maxDepth(maxDepth) {}

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& key) override;
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override;
    // The parser's message for malformed text ("parse error at line 1, column 5: ..."), or the
    // depth limit's; empty while the text reads.
    const std::string& error() const { return m_error; }

protected:
    bool Put(Json value);

private:
    // An object of fewer members is searched for a repeated key; a wider one keeps a set.
    static constexpr std::size_t kFewMembers = 16;
    struct OpenContainer {
        Json* container;
        std::unordered_set<std::string> keys;  // a wide object's keys so far
    };
    bool Open(Json container);
    bool Close();
    Json* Place(Json value);
    bool TooDeep();

    Json& m_root;
    std::size_t m_maxDepth;
    std::vector<OpenContainer> m_stack;
    std::string m_key;
    std::string m_error;
};

// The one reader of JSON text: linear time, object members kept in written order. Malformed
// text, or text with a value inside more than maxDepth containers, answers a discarded value
// (is_discarded()), like Json::parse(text, nullptr, false), and puts the reason into error when
// given.
Json ParseJson(std::string_view text, std::string* error = nullptr,
               std::size_t maxDepth = JsonBuilder::kNoDepthLimit);

}  // namespace engine
