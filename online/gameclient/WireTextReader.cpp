/*
 * Turns a JSON scalar into text and parses that text into a field's type, so ReadWireRecord treats
 * 5 and "5" alike for an int32_t field.
 */
#include "online/gameclient/WireTextReader.h"

#include <cctype>

namespace API::WebClient {

std::string WireText(const engine::Json& value) {
    if (value.is_null()) return "";
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

bool ReadWireText(std::string_view text, int32_t& out) { return IntegerText::TryRead(text, out, IntegerText::PlusOrMinus); }

bool ReadWireText(std::string_view text, bool& out) {
    std::string lower(text);
    // The unsigned char cast is needed because std::tolower has undefined behaviour for negative
    // char values.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A refused text leaves out untouched.
    if (lower != "true" && lower != "false") return false;
    out = lower == "true";
    return true;
}

bool ReadWireText(std::string_view text, std::string& out) {
    out = std::string(text);
    return true;
}

bool ReadWireText(std::string_view text, YARQ::WebEngine::NetworkCommon::EServerGroupType& out) {
    // The name is tried first; a text that matches no name is then read as a number.
    if (auto named = YARQ::WebEngine::NetworkCommon::ServerGroupTypeFromName(text)) {
        out = *named;
        return true;
    }
    int32_t number = 0;
    if (!ReadWireText(text, number)) return false;
    out = static_cast<YARQ::WebEngine::NetworkCommon::EServerGroupType>(number);
    return true;
}

}  // namespace API::WebClient
