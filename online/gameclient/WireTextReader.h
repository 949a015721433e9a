#pragma once
// Reading a record from a JSON answer whose members are scalars read through their text, the
// way the resource server's answers are read: a member's text is "" for null, "True" or
// "False" for a boolean, a number's decimal text, or the text itself. The record's field
// table names the members; each field type has a ReadWireText overload:
//   int32_t       a whole number, optionally signed with '+' or '-'
//   bool          "true" or "false" in any case
//   std::string   the text as it stands
//   an enum       its number, as int32_t (EServerGroupType: its name in exact case, or number)
// Later wire records (protocol and log records) add overloads for their own field types.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/helpers/EServerGroupType.h"
#include "core/numbers/IntegerText.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Json.h"

namespace API::WebClient {

std::string WireText(const engine::Json& value);

bool ReadWireText(std::string_view text, int32_t& out);
bool ReadWireText(std::string_view text, bool& out);
bool ReadWireText(std::string_view text, std::string& out);
bool ReadWireText(std::string_view text, YARQ::WebEngine::NetworkCommon::EServerGroupType& out);
template <class E>
    requires std::is_enum_v<E>
bool ReadWireText(std::string_view text, E& out) {
    int32_t number = 0;
    if (!ReadWireText(text, number)) return false;
    out = static_cast<E>(number);
    return true;
}

// A field's further rule on its read value (for example that an address is absolute); the
// member counts as bad when it answers false.
using WireFieldCheck = std::function<bool(std::string_view name, std::string_view text)>;

// Reads the members of the JSON object `answer`, in the answer's order, into the fields of
// `record` of the same names; members that name no field are skipped. Stops at the first
// member that does not read (a field holding an object or a list, a text its type refuses, or
// a text `check` refuses), with error "Invalid <name> : <text>"; fields read before it keep
// their values. True when every member read.
template <engine::Reflected T>
bool ReadWireRecord(const engine::Json& answer, T& record, std::string& error, const WireFieldCheck& check = nullptr) {
    for (auto it = answer.begin(); it != answer.end(); ++it) {
        const std::string& name = it.key();
        bool known = false;
        bool read = true;
        std::string text;
        engine::VisitFields(record, [&](std::string_view field, auto& member) {
            if (known || field != name) return;
            known = true;
            if (it.value().is_structured()) {
                read = false;
                return;
            }
            text = WireText(it.value());
            auto value = member;
            read = ReadWireText(text, value) && (!check || check(name, text));
            if (read) member = std::move(value);
        });
        if (!read) {
            error = "Invalid " + name + (text.empty() ? "" : " : " + text);
            return false;
        }
    }
    return true;
}

}  // namespace API::WebClient
