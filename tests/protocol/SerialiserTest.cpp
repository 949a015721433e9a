/*
 * Fixes the binary format of CBinaryConverter by comparing it with hand-written bytes and by
 * reading values back. The small structs list their members through Fields(), which supplies the
 * keys and options used for writing and reading. Round trips cover defaults, empty values and
 * readers whose fields differ from the writer's. The last groups feed in truncated or oversized
 * input, where decoding has to end in a null result or in an exception with a fixed prefix.
 */
#include <gtest/gtest.h>

#include "Bytes.h"
#include "online/gameclient/C2GSProtocolData.h"
#include "online/webengine/CBinaryConverter.h"
#include "online/webengine/CExtensionMethod.h"

using namespace YARQ::WebEngine::NetworkCommon;

namespace {

struct Example {
    int32_t A = 0;
    std::string B;
    static constexpr auto Fields() { return engine::FieldList(engine::F("A", &Example::A), engine::F("B", &Example::B)); }
};

// The same record seen by a reader with one more field and one less.
struct ExampleWider {
    int32_t A = 0;
    // 42 is a marker: it survives decoding only if a key absent from the data leaves the member
    // untouched.
    int64_t Extra = 42;
    std::string B;
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("A", &ExampleWider::A), engine::F("Extra", &ExampleWider::Extra),
                                 engine::F("B", &ExampleWider::B));
    }
};
struct ExampleNarrower {
    std::string B;
    static constexpr auto Fields() { return engine::FieldList(engine::F("B", &ExampleNarrower::B)); }
};

enum class Colour : int32_t { Red = 1, Blue = 2 };

// Field options: a key override, a field left out, a member carried as another type.
struct WithOptions {
    int32_t renamed = 7;
    int32_t secret = 9;
    // Held as an int but declared as Colour, so the default 2 is written in the enumeration's
    // form, 02000000.
    int32_t colourNumber = 2;
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("renamed", &WithOptions::renamed, engine::Key("R")),
                                 engine::F("secret", &WithOptions::secret, engine::NotWritten),
                                 engine::F("colourNumber", &WithOptions::colourNumber, engine::Declared<Colour>()));
    }
};

struct Collections {
    std::vector<int32_t> List;
    std::map<int32_t, int32_t> Map;
    std::optional<Example> Child;
    std::optional<int32_t> Maybe;
    uint64_t Big = 0;
    Decimal Money;
    engine::DateTime When;
    static constexpr auto Fields() {
        using T = Collections;
        return engine::FieldList(engine::F("List", &T::List), engine::F("Map", &T::Map), engine::F("Child", &T::Child),
                                 engine::F("Maybe", &T::Maybe), engine::F("Big", &T::Big), engine::F("Money", &T::Money),
                                 engine::F("When", &T::When));
    }
};

// A record that contains a list of itself, which lets the nesting limit be tested to whatever
// depth the input has.
struct Nest {
    std::vector<Nest> Inner;
    static constexpr auto Fields() { return engine::FieldList(engine::F("Inner", &Nest::Inner)); }
};

template <class T>
std::vector<uint8_t> Bytes(const T& value) {
    return CBinaryConverter::Serialize(value);
}

}  // namespace

TEST(Serialiser, WorkedExampleHasTheKeyedLayout) {
    Example e{5, "xy"};
    // 00 is the null flag and 02 the field count. Each field is then key length, key, value
    // length, value. For B the value length is 6: a 4-byte text length of 2 plus the two
    // characters.
    EXPECT_EQ(Bytes(e), Hex("00 02 01000000 41 04000000 05000000 01000000 42 06000000 02000000 7879"));
    auto back = CBinaryConverter::Deserialize<Example>(Bytes(e));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->A, 5);
    EXPECT_EQ(back->B, "xy");
}

TEST(Serialiser, GoldenValues) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::vector<uint8_t> expected;
    };
    // The decimal is 15 with scale 1 and a minus sign: three 4-byte words hold the 15, and the
    // last word holds the scale in its third byte and the sign in the top bit of its fourth. A
    // null record field still writes its key, followed by a value of one byte, the null flag 01.
    const Case cases[] = {
        {"null nullable", Bytes(std::optional<int32_t>()), Hex("01")},
        {"present nullable", Bytes(std::optional<int32_t>(5)), Hex("00 05000000")},
        {"record without fields", Bytes(API::WebProtocol::C2GSProtocolData::CLoadMailBoxReq()), Hex("00 00")},
        {"decimal -1.5", Bytes(Decimal::FromParts(15, 1, true)), Hex("0F000000 00000000 00000000 00000180")},
        {"empty text", Bytes(std::string()), Hex("00000000")},
        {"enumeration", Bytes(Colour::Blue), Hex("02000000")},
        {"list", Bytes(std::vector<int16_t>{1, 2}), Hex("02000000 0100 0200")},
        {"dictionary", Bytes(std::map<int32_t, bool>{{1, true}}), Hex("01000000 01000000 01")},
        {"null record field", Bytes(API::WebProtocol::C2GSProtocolData::CLoginReq()),
         Hex("00 01 05000000 4C6F67696E 01000000 01")},
        {"options", Bytes(WithOptions()), Hex("00 02 01000000 52 04000000 07000000 0C000000 636F6C6F75724E756D626572 04000000 02000000")},
    };
    for (const Case& c : cases) EXPECT_EQ(c.bytes, c.expected) << c.name;
}

TEST(Serialiser, LoginInfoCarriesIsUnder16AsANullableBool) {
    API::Shared::CLoginInfo info;
    const auto absent = Bytes(info);
    // The last field record: key "IsUnder16", length 1, the null flag.
    const auto tailAbsent = Hex("09000000 4973556E6465723136 01000000 01");
    // Comparing from the back checks just the last field, so the fields before it may change
    // without touching this test.
    EXPECT_TRUE(std::equal(tailAbsent.rbegin(), tailAbsent.rend(), absent.rbegin()));
    info.IsUnder16 = true;
    const auto present = Bytes(info);
    // The value length grows from 1 to 2, because a present bool is the flag 00 followed by its
    // own byte.
    const auto tailPresent = Hex("09000000 4973556E6465723136 02000000 00 01");
    EXPECT_TRUE(std::equal(tailPresent.rbegin(), tailPresent.rend(), present.rbegin()));
}

TEST(Serialiser, EdgeCasesRoundTrip) {
    Collections c;
    c.Child = Example{1, ""};
    // The largest unsigned value would show up any step that treats the number as signed.
    c.Big = UINT64_MAX;
    c.Money = Decimal::FromParts(123456789, 4, false);
    c.When = engine::DateTime(638000000000000000, engine::DateTimeKind::Utc);
    auto back = CBinaryConverter::Deserialize<Collections>(Bytes(c));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->List.empty());
    EXPECT_TRUE(back->Map.empty());
    ASSERT_TRUE(back->Child);
    EXPECT_EQ(back->Child->B, "");  // an empty text comes back as null, that is empty
    EXPECT_FALSE(back->Maybe);
    EXPECT_EQ(back->Big, UINT64_MAX);
    EXPECT_EQ(back->Money, c.Money);
    // Scale is checked apart from equality, so that the number of decimal places is also known to
    // survive.
    EXPECT_EQ(back->Money.Scale(), 4);
    EXPECT_EQ(back->When.ticks(), c.When.ticks());
    // Ticks survive but the kind does not: Utc goes in and Unspecified comes out.
    EXPECT_EQ(back->When.kind(), engine::DateTimeKind::Unspecified);

    // Fields are matched by key, not by position. The wider reader finds no Extra and keeps 42;
    // the narrower one has no A and must step over its value to reach B.
    auto wider = CBinaryConverter::Deserialize<ExampleWider>(Bytes(Example{5, "xy"}));
    EXPECT_EQ(wider->A, 5);
    EXPECT_EQ(wider->Extra, 42);
    EXPECT_EQ(wider->B, "xy");
    auto narrower = CBinaryConverter::Deserialize<ExampleNarrower>(Bytes(Example{5, "xy"}));
    EXPECT_EQ(narrower->B, "xy");

    // The input names R and colourNumber but not secret, so secret keeps its default 9 while the
    // other two take 3 and 1.
    auto options = CBinaryConverter::Deserialize<WithOptions>(Hex("00 02 01000000 52 04000000 03000000 0C000000 636F6C6F75724E756D626572 04000000 01000000"));
    EXPECT_EQ(options->renamed, 3);
    EXPECT_EQ(options->secret, 9);
    EXPECT_EQ(options->colourNumber, 1);
}

TEST(Serialiser, DataCutShortNeverDecodes) {
    EXPECT_FALSE(CBinaryConverter::Deserialize<Example>(Hex("")));  // no null flag: null
    EXPECT_FALSE(CBinaryConverter::Deserialize<Example>(Hex("01")));
    // These inputs begin with 00, which promises a record, so running out of bytes is an error
    // here and not a null. In the last one, B's value is 5 bytes long, but after the 4-byte text
    // length only one of the 3 announced characters is left.
    const std::vector<uint8_t> cut[] = {
        Hex("00"),                                        // no field count
        Hex("00 02 01000000 41 04000000 05000000"),       // a field record missing
        Hex("00 01 01000000"),                            // a key cut short
        Hex("00 01 01000000 41 0400"),                    // a field length cut short
        Hex("00 01 01000000 41 04000000 05"),             // a field's bytes cut short
        Hex("00 01 01000000 41 01000000 05"),             // a value longer than its bytes
        Hex("00 01 01000000 42 05000000 03000000 78"),    // a text longer than its bytes
    };
    for (const auto& bytes : cut) {
        try {
            CBinaryConverter::Deserialize<Example>(bytes);
            ADD_FAILURE() << "decoded";
        } catch (const std::exception& e) {
            // rfind with position 0 can match only at the start, so this tests for the prefix and
            // leaves the rest of the text free.
            EXPECT_EQ(std::string(e.what()).rfind("Failed to deserialize: ", 0), 0u) << e.what();
        }
    }
}

TEST(Serialiser, HostileInputFailsToDeserialize) {
    std::vector<uint8_t> deep;
    // 70 levels of { Inner: [ ... ] }.
    std::vector<uint8_t> inner = Hex("00 00");
    // Builds from the innermost record outwards, since each level must know the size of what it
    // holds. The first pass turns the 2-byte empty record into a 6-byte list and a 21-byte record;
    // after 70 passes there are 71 records inside one another.
    for (int i = 0; i < 70; ++i) {
        std::vector<uint8_t> field = Hex("05000000 496E6E6572");
        std::vector<uint8_t> list = Hex("01000000");
        list.insert(list.end(), inner.begin(), inner.end());
        const int32_t n = static_cast<int32_t>(list.size());
        // Writes the length lowest byte first, as the format expects: 6 becomes 06 00 00 00.
        for (int b = 0; b < 4; ++b) field.push_back(static_cast<uint8_t>(n >> (8 * b)));
        field.insert(field.end(), list.begin(), list.end());
        inner = Hex("00 01");
        inner.insert(inner.end(), field.begin(), field.end());
    }
    const std::vector<uint8_t> cases[] = {
        inner,                                             // nesting past 64 levels
        Hex("00 01 04000000 4C697374 04000000 FFFFFF7F"),  // a list count past the bytes left
        Hex("00 01 01000000 41 FFFFFFFF"),                 // a negative field length
        Hex("00 01 01000000 41 FFFFFF7F"),                 // a field length past the body limit
    };
    for (const auto& bytes : cases) {
        try {
            // Only the first case is made of Inner fields, so it needs Nest. The last two use the
            // key A, which Collections lacks, so a bad length has to be caught even for a field
            // the reader does not know.
            if (&bytes == &cases[0]) CBinaryConverter::Deserialize<Nest>(bytes);
            else CBinaryConverter::Deserialize<Collections>(bytes);
            ADD_FAILURE() << "decoded";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Failed to deserialize: ", 0), 0u) << e.what();
        }
    }
}

TEST(Serialiser, DecimalNeedsExactlySixteenBytes) {
    try {
        CExtensionMethod::ToDecimal(Hex("00"));
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "A decimal must be created from exactly 16 bytes");
    }
}

TEST(Serialiser, JsonKeyCarriesItsTwentyTextsInOrder) {
    API::Shared::CJsonKey keys;
    keys.RemainMaintenanceSec = "x";
    const auto bytes = CBinaryConverter::Serialize(keys);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0x00);
    EXPECT_EQ(bytes[1], 20);
    // The 21 bytes after the flag and the count are the first field: 4 of key length, 9 for
    // "ErrorCode", 4 of value length and 4 for an empty text's zero length.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 2, bytes.begin() + 23), Hex("09000000 4572726F72436F6465 04000000 00000000"));
    auto back = CBinaryConverter::Deserialize<API::Shared::CJsonKey>(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->RemainMaintenanceSec, "x");
    EXPECT_EQ(back->ErrorCode, "");
}
