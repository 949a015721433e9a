/*
 * Pins down which date texts ParseTableField reads into a DateTime and which it refuses.
 */
#include "refdata/TableField.h"

#include <gtest/gtest.h>

using engine::DateTime;
using engine::DateTimeKind;
using YARQ::ReferenceTable::ParseTableField;

TEST(TableField, DateTimesTakeTheInvariantCulturesForms) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Dates with the year first may use "-" or "/", those with the month first use "/". 3 PM
    // becomes hour 15 and 12 AM hour 0, ".5" is 500 milliseconds, and the trailing Z sets the kind
    // to Utc.
    const Case read[] = {
        {"2024-01-15", DateTime(2024, 1, 15)},
        {"2024-1-5", DateTime(2024, 1, 5)},
        {"2024/1/5 7:05", DateTime(2024, 1, 5, 7, 5, 0)},
        {"01/15/2024 10:00:00", DateTime(2024, 1, 15, 10, 0, 0)},
        {"1/5/2024", DateTime(2024, 1, 5)},
        {"1/5/2024 3:04:05 PM", DateTime(2024, 1, 5, 15, 4, 5)},
        {"1/5/2024 12:00:00 AM", DateTime(2024, 1, 5, 0, 0, 0)},
        {"2024-02-29T13:05:00.5Z", DateTime(2024, 2, 29, 13, 5, 0, 500, DateTimeKind::Utc)},
    };
    for (const Case& c : read) {
        DateTime value;
        ASSERT_TRUE(ParseTableField(c.text, value)) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
        EXPECT_EQ(value.kind(), c.expected.kind()) << c.text;
    }
    // Among these are dates the calendar lacks, a day before the month, hour 24, and hours 13 and
    // 0 on the twelve-hour clock.
    const char* refused[] = {"", "2024", "2024-13-01", "2024-02-30", "15/01/2024", "1-5-2024", "2024-1-5 24:00",
                             "1/5/2024 13:00 PM", "1/5/2024 0:00 AM", "2024-1-5 x", "12024-01-01"};
    for (const char* text : refused) {
        DateTime value;
        EXPECT_FALSE(ParseTableField(text, value)) << text;
    }
}
