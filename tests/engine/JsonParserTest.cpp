/*
 * Holds the engine's own JSON reader and string writer to the results of engine::Json's parse and
 * dump, and covers what the reader adds: a depth limit with a stated reason. Failure is reported
 * by a discarded value, not an exception. The last test turns to the log, which cuts long lines.
 */
#include "platform/engine/JsonParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/JsonString.h"
#include "platform/engine/Log.h"

TEST(JsonParser, KeepsMemberOrderAndALaterRepeatReplacesTheEarlierValueInPlace) {
    // The repeated "b" must keep its first place and take the later value 3.
    const engine::Json json = engine::ParseJson(R"({"b": 1, "a": {"z": [1, {"y": 2}], "x": null}, "b": 3, "c": "t"})");
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json.dump(), R"({"b":3,"a":{"z":[1,{"y":2}],"x":null},"c":"t"})");
    EXPECT_EQ(json, engine::Json::parse(R"({"b": 1, "a": {"z": [1, {"y": 2}], "x": null}, "b": 3, "c": "t"})"));
}

// A repeat replaces the earlier value in its place however wide the object, the earlier one
// among the first members or past them.
TEST(JsonParser, ARepeatInAWideObjectReplacesTheEarlierValueInPlace) {
    std::string text = "{";
    // Each of the 40 members ends in a comma, so the text can go on with three repeats and one new
    // key: 41 members in all.
    for (int i = 0; i < 40; ++i) text += "\"" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += R"("3": "three", "30": "thirty", "39": "last", "40": 40})";
    const engine::Json json = engine::ParseJson(text);
    ASSERT_EQ(json.size(), 41u);
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    // Keys were written in counting order, so position and key agree as long as a repeat does not
    // move its member.
    EXPECT_EQ(keys[3], "3");
    EXPECT_EQ(keys[30], "30");
    EXPECT_EQ(keys[40], "40");
    EXPECT_EQ(json["3"], "three");
    EXPECT_EQ(json["30"], "thirty");
    EXPECT_EQ(json["39"], "last");
    EXPECT_EQ(json["2"], 2);
    EXPECT_EQ(json, engine::Json::parse(text));
}

TEST(JsonParser, MalformedTextIsDiscarded) {
    // In turn: no text, an unclosed object, a cut-off array, a missing colon, an incomplete
    // literal, and text after a complete value.
    for (const char* text : {"", "{", "[1,", "{\"a\" 1}", "nul", "{} x"})
        EXPECT_TRUE(engine::ParseJson(text).is_discarded()) << text;
}

// A value inside more containers than the limit stops the reading, however deep the text goes;
// empty containers at the limit still read.
TEST(JsonParser, ADepthLimitRefusesValuesNestedDeeperWithItsReason) {
    // Wraps inner in depth arrays: nested(2, "1") gives [[1]].
    auto nested = [](std::size_t depth, const std::string& inner) {
        return std::string(depth, '[') + inner + std::string(depth, ']');
    };
    struct Case {
        std::string text;
        bool reads;
    };
    // With a limit of 3, the 1 in nested(3, "1") lies in three arrays and reads, while in
    // nested(4, "1") it lies in four and is refused. nested(4, "") reads because its innermost
    // array, itself inside three, holds nothing. Objects count as levels too.
    for (const Case& c : std::vector<Case>{{nested(3, "1"), true},
                                           {nested(4, ""), true},
                                           {nested(4, "1"), false},
                                           {nested(5, ""), false},
                                           {"{\"a\":" + nested(3, "{\"k\":1}") + "}", false},
                                           {nested(200000, ""), false}}) {
        std::string error;
        const engine::Json json = engine::ParseJson(c.text, &error, 3);
        // Cut to 20 characters, as one of the texts is 400000 long.
        EXPECT_EQ(!json.is_discarded(), c.reads) << c.text.substr(0, 20);
        EXPECT_EQ(error, c.reads ? "" : "nested deeper than 3 levels") << c.text.substr(0, 20);
    }
    // Without a limit, the same depth has to be read and released without exhausting the call
    // stack.
    EXPECT_FALSE(engine::ParseJson(nested(200000, "")).is_discarded()) << "no limit unless asked";
}

TEST(JsonParser, AWideObjectReadsWhole) {
    std::string text = "{";
    for (int i = 0; i < 100000; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    const engine::Json json = engine::ParseJson(text);
    ASSERT_EQ(json.size(), 100000u);
    EXPECT_EQ(json.begin().key(), "0");
    EXPECT_EQ(json.find("99999")->get<int>(), 99999);
}

// The hand-laid texts' strings are the bytes the library writes for valid UTF-8.
TEST(JsonString, EscapesAsTheLibraryWrites) {
    std::string controls;
    for (char c = 1; c < 0x20; ++c) controls += c;
    // The length is passed for the last text because a plain literal would end at its zero byte.
    // That byte is also missing from controls, which starts at 1.
    for (const std::string& text : {std::string(), std::string("plain"), std::string("\"quoted\" \\ back/slash"),
                                    controls, std::string("\x7f del"), std::string("\xED\x95\x9C\xEA\xB8\x80 UTF-8"),
                                    std::string("nul \0 inside", 12)}) {
        // Begins with a character of its own to show that the function appends and keeps what was
        // there.
        std::string out = "x";
        engine::AppendJsonString(out, text);
        EXPECT_EQ(out, "x" + engine::Json(text).dump()) << text;
    }
}

TEST(Log, LongLinesAreCutAtACharacterBoundaryWithANote) {
    const std::string korean = "\xED\x95\x9C";  // three bytes
    std::string text;
    while (text.size() < 10000) text += korean;
    // 33 characters fill 99 bytes, and a 34th would pass the limit of 100, so the cut falls at 99.
    // The text is 10002 bytes long, which leaves 9903 for the note.
    const std::string cut = engine::Log::Excerpt(text, 100);
    EXPECT_EQ(cut.substr(0, 99), text.substr(0, 99));
    EXPECT_NE(cut.find(" ... (" + std::to_string(text.size() - 99) + " more bytes)"), std::string::npos);
    EXPECT_EQ(engine::Log::Excerpt("short", 100), "short");

    std::string logged;
    // The sink writes to a local variable, so the previous one is put back before the test ends.
    auto previous = engine::Log::SetSink([&](engine::Log::Level, std::string_view line) { logged = line; });
    engine::Log::Error(std::string(1 << 20, 'x'));
    engine::Log::SetSink(previous);
    // The extra 40 bytes leave room for the note added after the cut.
    EXPECT_LT(logged.size(), engine::Log::MaxLineLength + 40);
}
