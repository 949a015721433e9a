#include "refdata/SaveJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/engine/JsonParser.h"
#include "refdata/InvariantNumber.h"

namespace SaveJson {

// --- Parsing --------------------------------------------------------------------------------

namespace {

// Builds the document in linear time like the engine's parser, except that decimal numbers
// are kept as their text and malformed text throws.
class TextKeepingBuilder : public engine::JsonBuilder {
public:
    using engine::JsonBuilder::JsonBuilder;

    bool number_float(number_float_t, const string_t& text) override {
        return Put(Json::binary(std::vector<std::uint8_t>(text.begin(), text.end())));
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) override {
        throw failure;
    }
};

// The text of a number member: the kept text of a decimal, or the decimal text of an integer.
bool NumberText(const Json& json, std::string& text) {
    if (json.is_binary()) {
        const auto& bytes = json.get_binary();
        text.assign(bytes.begin(), bytes.end());
        return true;
    }
    if (json.is_number_integer()) {
        text = json.dump();
        return true;
    }
    return false;
}

template <class T>
bool ReadWhole(const Json& json, T& value) {
    if (!json.is_number_integer()) return false;
    if (json.is_number_unsigned()) {
        auto v = json.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
        value = static_cast<T>(v);
        return true;
    }
    auto v = json.get<std::int64_t>();
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
    value = static_cast<T>(v);
    return true;
}

}  // namespace

Json Parse(std::string_view text) {
    Json root;
    TextKeepingBuilder builder(root);
    Json::sax_parse(text, &builder);
    return root;
}

// --- Field codecs ---------------------------------------------------------------------------

void Write(JsonWriter& out, std::int32_t value) { out.Integer(value); }
void Write(JsonWriter& out, std::int64_t value) { out.Integer(value); }
void Write(JsonWriter& out, bool value) { out.Bool(value); }
void Write(JsonWriter& out, BuildingState value) { out.Integer(static_cast<int>(value)); }

void Write(JsonWriter& out, float value) {
    // JSON has no infinities or NaN; they are written as the texts the reader accepts back.
    if (std::isnan(value)) return out.String("NaN");
    if (std::isinf(value)) return out.String(value > 0 ? "Infinity" : "-Infinity");
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, end);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    out.Literal(text);
}

void Write(JsonWriter& out, const BigDecimal& value) {
    std::string mantissa = value.Mantissa().ToInvariantString();
    if (mantissa.find('.') == std::string::npos) mantissa += ".0";
    out.BeginObject();
    out.Key("Mantissa");
    out.Literal(mantissa);
    out.Key("Exponent");
    out.Integer(value.Exponent());
    out.Key("IsNegative");
    out.Bool(value.IsNegative());
    out.EndObject();
}

bool Read(const Json& json, std::int32_t& value) { return ReadWhole(json, value); }
bool Read(const Json& json, std::int64_t& value) { return ReadWhole(json, value); }

bool Read(const Json& json, bool& value) {
    if (!json.is_boolean()) return false;
    value = json.get<bool>();
    return true;
}

bool Read(const Json& json, float& value) {
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        if (text == "NaN") value = std::numeric_limits<float>::quiet_NaN();
        else if (text == "Infinity") value = std::numeric_limits<float>::infinity();
        else if (text == "-Infinity") value = -std::numeric_limits<float>::infinity();
        else return false;
        return true;
    }
    std::string text;
    return NumberText(json, text) && YARQ::ReferenceTable::ParseInvariantDecimal(text, value);
}

// Any whole number is taken: the stage puts a state outside 0..2 back to the building's first
// state with a warning, so one bad entry does not cost the rest of the save.
bool Read(const Json& json, BuildingState& value) {
    std::int32_t number = 0;
    if (!ReadWhole(json, number)) return false;
    value = static_cast<BuildingState>(number);
    return true;
}

bool Read(const Json& json, BigDecimal& value) {
    if (!json.is_object()) return false;
    Decimal mantissa;
    std::int64_t exponent = 0;
    if (auto found = json.find("Mantissa"); found != json.end()) {
        std::string text;
        if (!NumberText(*found, text)) return false;
        try {
            mantissa = Decimal::ParseInvariant(text);
        } catch (const std::exception&) {
            return false;
        }
    }
    if (auto found = json.find("Exponent"); found != json.end() && !ReadWhole(*found, exponent)) return false;
    // "IsNegative" only restates the mantissa's sign and is not read. Parts are kept as stored,
    // but parts without a normal form (its exponent would leave the 64-bit range) are no value.
    try {
        (void)BigDecimal(mantissa, exponent);
    } catch (const std::exception&) {
        return false;
    }
    value = BigDecimal::FromStoredParts(mantissa, exponent);
    return true;
}

std::string KeyText(int key) { return std::to_string(key); }

std::string KeyText(CatType key) {
    std::optional<CatType> known = CatTypeFromName(CatTypeName(key));
    return known == key ? std::string(CatTypeName(key)) : std::to_string(static_cast<int>(key));
}

bool ReadKey(std::string_view text, int& key) { return YARQ::ReferenceTable::ParseInvariantWhole(text, key); }

bool ReadKey(std::string_view text, CatType& key) {
    if (std::optional<CatType> named = CatTypeFromName(text)) {
        key = *named;
        return true;
    }
    int number = 0;
    if (!YARQ::ReferenceTable::ParseInvariantWhole(text, number)) return false;
    key = static_cast<CatType>(number);
    return true;
}

}  // namespace SaveJson
