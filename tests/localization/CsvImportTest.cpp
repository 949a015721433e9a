/*
 * Checks the import of translations at two levels: CsvReader splits text into rows of fields, and
 * LanguageSource turns a header and its rows into languages and terms. Parse returns either the
 * rows or an error. Import returns a value only when it refuses the text, so ASSERT_FALSE around
 * it means success. The merge and refusal tests import several texts into one source, and each
 * step builds on what the earlier ones left there.
 */
#include <gtest/gtest.h>

#include <variant>

#include "platform/localization/CsvReader.h"
#include "platform/localization/LanguageSource.h"

using localization::CsvReader;
using localization::LanguageSource;

namespace {

// For texts that must parse. The expectation names the text but does not stop the test; on an
// error std::get then throws, so no rows are made up.
std::vector<CsvReader::Row> Rows(std::string_view text) {
    auto parsed = CsvReader::Parse(text);
    EXPECT_TRUE(std::holds_alternative<std::vector<CsvReader::Row>>(parsed)) << text;
    return std::get<std::vector<CsvReader::Row>>(parsed);
}

}  // namespace

TEST(CsvReader, ReadsQuotedFieldsWithSeparatorsQuotesAndLineBreaks) {
    struct Case {
        const char* text;
        std::vector<CsvReader::Row> rows;
    };
    // A line break at the end adds no row, but an empty line in the middle is a row with one empty
    // field. A leading byte order mark is dropped, and CR LF inside quotes becomes a single LF.
    const Case cases[] = {
        {"a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"\xEF\xBB\xBFKey,x", {{"Key", "x"}}},
        {"k,\"one, two\"", {{"k", "one, two"}}},
        {"k,\"say \"\"hi\"\"\"", {{"k", "say \"hi\""}}},
        {"k,\"line1\r\nline2\",z\nn,m", {{"k", "line1\nline2", "z"}, {"n", "m"}}},
        {"k,,\n", {{"k", "", ""}}},
        {"a\n\nb", {{"a"}, {""}, {"b"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Rows(c.text), c.rows) << c.text;
}

TEST(CsvReader, AnUnclosedQuoteIsAnErrorNamingItsLine) {
    auto parsed = CsvReader::Parse("Key,en\nA,\"open\nstill open");
    ASSERT_TRUE(std::holds_alternative<CsvReader::Error>(parsed));
    EXPECT_NE(std::get<CsvReader::Error>(parsed).message.find("line 2"), std::string::npos);
}

TEST(LanguageSource, ImportsLanguagesFromTheHeaderAndSkipsNotes) {
    LanguageSource source;
    // Type and Desc are not languages, so five columns give two languages and Korean has index 1.
    // A lookup takes the name or the code in either case.
    ASSERT_FALSE(source.Import("Key,Type,Desc,English [en],Korean [ko]\nHello,Text,greeting,Hello,안녕\nShort,,,Hi\n",
                               LanguageSource::ImportMode::Replace));
    ASSERT_EQ(source.languages().size(), 2u);
    EXPECT_EQ(source.languages()[1].name, "Korean");
    EXPECT_EQ(source.languages()[1].code, "ko");
    EXPECT_EQ(source.LanguageIndex("KO"), 1);
    EXPECT_EQ(source.LanguageIndex("english"), 0);
    EXPECT_EQ(source.Translation("Hello", 1), "안녕");
    EXPECT_EQ(source.Translation("Short", 1), "");  // missing trailing field
    EXPECT_FALSE(source.Translation("Nope", 0).has_value());
}

TEST(LanguageSource, ReplaceDropsWhatWasThereMergeKeepsIt) {
    LanguageSource source;
    ASSERT_FALSE(source.Import("Key,English\nA,a\nB,b", LanguageSource::ImportMode::Replace));
    // Merge matches languages by header, not by position: English is now the second language
    // column, yet "bee" still replaces B's English text. A is not in this text and gets an empty
    // Korean translation.
    ASSERT_FALSE(source.Import("Key,Korean [ko],English\nB,비,bee\nC,씨,", LanguageSource::ImportMode::Merge));
    EXPECT_EQ(source.languages().size(), 2u);
    EXPECT_EQ(source.Translation("A", source.LanguageIndex("English")), "a");
    EXPECT_EQ(source.Translation("B", source.LanguageIndex("English")), "bee");
    EXPECT_EQ(source.Translation("A", source.LanguageIndex("ko")), "");
    ASSERT_FALSE(source.Import("Key,Korean [ko]\nZ,제트", LanguageSource::ImportMode::Replace));
    EXPECT_FALSE(source.HasTerm("A"));
    EXPECT_EQ(source.languages().size(), 1u);
}

TEST(LanguageSource, BadTextIsRefusedAndChangesNothing) {
    LanguageSource source;
    ASSERT_FALSE(source.Import("Key,English\nA,a", LanguageSource::ImportMode::Replace));
    // In order: no text at all, a first column other than Key, no language column, the same
    // language twice, and an unclosed quote.
    const char* bad[] = {
        "",
        "Term,English\nA,x",
        "Key,Type,Desc\nA,x,y",
        "Key,English,English\nA,x,y",
        "Key,English\nA,\"unclosed",
    };
    for (const char* text : bad) {
        EXPECT_TRUE(source.Import(text, LanguageSource::ImportMode::Replace).has_value()) << text;
        // Each refused import used Replace, so this fails if the old terms are dropped before the
        // new text has been accepted.
        EXPECT_EQ(source.Translation("A", 0), "a") << text;
    }
}
