#include "platform/engine/JsonWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/JsonParser.h"

namespace {

using engine::Json;

// The texts the game keeps (saves, preferences, bundle headers, serialized objects) are the
// library's layout: each document writes as the library dumps it, compact and indented.
TEST(JsonWriter, WritesEachDocumentAsTheLibraryLaysItOut) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Json> documents = {
        Json::object(),
        Json::array(),
        Json("top-level \"text\"\n"),
        Json(nullptr),
        Json(false),
        Json(std::numeric_limits<std::int64_t>::min()),
        Json(std::numeric_limits<std::uint64_t>::max()),
        Json::parse(R"({"a": {}, "b": [], "c": [{}, [], [[]], {"d": {"e": []}}], "f": null})"),
        Json::parse(R"([1, [2, [3, {"x": [4]}]], "five", true, false, null])"),
        Json{{"format", 1},
             {"entries", {{"Music", {{"float", 0.1f}}}, {"Name", {{"string", "\xED\x95\x9C \t\x01"}}},
                          {"Step", {{"int", -35}}}}}},
        Json{{"format", 1}, {"name", "held"}, {"scenes", std::vector<std::string>{"scenes/a.json", "scenes/b.json"}}},
        Json{{"format", 1}, {"name", "empty"}, {"scenes", std::vector<std::string>{}}},
        Json{0.0, -0.0, 1.0, -1.5, 0.1, 1e15, 1e16, 1e20, 1e-4, 1e-5, 123456789.125, 5e-324,
             std::numeric_limits<double>::max(), 3.4028234663852886e38, inf, -inf,
             std::numeric_limits<double>::quiet_NaN()},
        Json{{"key \"quoted\" \\ \x7f", {{"", ""}}}, {"nul", std::string("a\0b", 3)}},
    };
    for (const Json& document : documents)
        for (int indent : {engine::JsonWriter::kCompact, 0, 2, 4})
            EXPECT_EQ(engine::JsonText(document, indent), document.dump(indent)) << document.dump() << " at " << indent;
}

// Written value by value, members given as ready texts lay out as the same document read back.
TEST(JsonWriter, ValuesGivenOneAtATimeLayOutAsTheirDocument) {
    engine::JsonWriter out(2);
    out.BeginObject();
    out.Key("_level");
    out.Literal("12");
    out.Key("_coins");
    out.BeginObject();
    out.Key("Mantissa");
    out.Literal("1.5");
    out.Key("IsNegative");
    out.Bool(false);
    out.EndObject();
    out.Key("_empty");
    out.BeginObject();
    out.EndObject();
    out.Key("_list");
    out.BeginArray();
    out.String("a");
    out.Integer(-3);
    out.Float(0.25);
    out.Null();
    out.EndArray();
    out.EndObject();
    const Json document = engine::ParseJson(out.text());
    ASSERT_FALSE(document.is_discarded()) << out.text();
    EXPECT_EQ(out.text(), document.dump(2));
    EXPECT_EQ(document["_coins"]["Mantissa"], 1.5);
}

// A writer over a kept string writes its document in place of what the string held.
TEST(JsonWriter, AKeptStringHoldsOnlyTheLastDocument) {
    std::string text = "{\"a much longer document\": [1, 2, 3]}";
    engine::JsonWriter out(text, 2);
    out.BeginArray();
    out.Integer(1);
    out.EndArray();
    EXPECT_EQ(text, "[\n  1\n]");
    EXPECT_EQ(&out.text(), &text);
}

// Text that is not UTF-8 is written as it is (the library's writer refuses it); the reader
// then refuses the document instead of the writer stopping the program.
TEST(JsonWriter, TextThatIsNotUtf8IsKeptAsItIs) {
    const std::string broken = "bad \xff\xfe";
    const std::string text = engine::JsonText(Json{{"name", broken}});
    EXPECT_EQ(text, "{\"name\":\"" + broken + "\"}");
    EXPECT_TRUE(engine::ParseJson(text).is_discarded());
}

}  // namespace
