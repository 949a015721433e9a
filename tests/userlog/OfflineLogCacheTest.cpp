#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "online/userlog/OfflineLogCache.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/LogCapture.h"
#include "support/TempFolder.h"

using UserLog::WebAPI::OfflineLogCache;

TEST(OfflineLogCache, WhatAKilledRunLeftUnsettledInTheJournalIsKept) {
    TempFolder data;
    data.Write("log.txt", "A\n");
    // B and D were on their way when the run was killed; C was delivered; E was torn mid-line.
    data.Write("log.pending", "+1 B\n+2 C\n-2\n+3 D\n-x\n+4");
    OfflineLogCache cache(data.path());
    engine::LogCapture log;
    cache.Append("F");
    EXPECT_EQ(cache.Lines(), (std::vector<std::string>{"A", "B", "D", "F"}));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "log.pending"));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "damaged journal entry"));
}

TEST(OfflineLogCache, AJournalledRecordIsSettledOnceDeliveredOrCached) {
    TempFolder data;
    OfflineLogCache cache(data.path());
    const uint64_t first = cache.Journal("A");
    const uint64_t second = cache.Journal("B");
    cache.Settle(first);
    {
        // A kill now: the next run keeps the record still on its way.
        OfflineLogCache next(data.path());
        EXPECT_EQ(next.Lines(), std::vector<std::string>{});
        next.Append("C");
        EXPECT_EQ(next.Lines(), (std::vector<std::string>{"B", "C"}));
    }
    std::filesystem::remove(data.path() / "log.txt");
    data.Write("log.pending", "");
    cache.Settle(second);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "log.pending")) << "nothing left on its way";
}

TEST(OfflineLogCache, AReplayKeepsFailuresAndWhatWasAppendedMeanwhile) {
    TempFolder data;
    OfflineLogCache cache(data.path());
    for (const char* line : {"A", "B", "C"}) cache.Append(line);
    const auto result = cache.Replay([&](const std::string& line) {
        if (line == "A") cache.Append("D");  // another thread caches while the replay sends
        return line != "B";
    });
    EXPECT_EQ(result.sent, 2);
    EXPECT_EQ(result.kept, 1);
    EXPECT_EQ(cache.Lines(), (std::vector<std::string>{"B", "D"}));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "log.txt.tmp"));

    cache.Replay([](const std::string&) { return true; });
    EXPECT_FALSE(std::filesystem::exists(data.path() / "log.txt")) << "an emptied cache leaves no file";
}

namespace {
// A cache holding as many records as it may, "r0" to "r9999".
void WriteFullCache(const TempFolder& data) {
    std::string full;
    for (size_t i = 0; i < OfflineLogCache::MaxRecords; ++i) full += "r" + std::to_string(i) + "\n";
    data.Write("log.txt", full);
}
}  // namespace

TEST(OfflineLogCache, HoldsAtMostTheNewestTenThousandRecords) {
    TempFolder data;
    WriteFullCache(data);
    OfflineLogCache cache(data.path());
    engine::LogCapture log;
    cache.Append("newest");
    const auto lines = cache.Lines();
    ASSERT_EQ(lines.size(), OfflineLogCache::MaxRecords);
    EXPECT_EQ(lines.front(), "r1");
    EXPECT_EQ(lines.back(), "newest");
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "the oldest 1 records are dropped"));
}

TEST(OfflineLogCache, AfterDeleteAllNothingIsWrittenAgain) {
    TempFolder data;
    OfflineLogCache cache(data.path());
    cache.Append("A");
    cache.Journal("B");
    cache.DeleteAll();
    cache.Append("C");
    cache.Journal("D");
    EXPECT_FALSE(std::filesystem::exists(data.path() / "log.txt"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "log.pending"));
}

// The worker appends while a replay runs over a full cache: the trim at the replay's end
// keeps the newest records, the appended ones among them.
TEST(OfflineLogCache, AReplayOfAFullCacheKeepsWhatWasAppendedMeanwhile) {
    TempFolder data;
    WriteFullCache(data);
    OfflineLogCache cache(data.path());
    int appended = 0;
    cache.Replay([&](const std::string&) {
        if (appended < 3) cache.Append("new" + std::to_string(appended++));
        return false;
    });
    const auto lines = cache.Lines();
    ASSERT_EQ(lines.size(), OfflineLogCache::MaxRecords);
    EXPECT_EQ(lines.front(), "r3");
    EXPECT_EQ(lines[lines.size() - 4], "r9999");
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()), (std::vector<std::string>{"new0", "new1", "new2"}));
}

// What a replay killed midway leaves: the file being replayed (with a record appended
// meanwhile) and the numbers of the lines it was done with, the last one torn.
TEST(OfflineLogCache, AKilledReplayLeavesOnlyTheLinesItWasNotDoneWith) {
    TempFolder data;
    data.Write("log.replaying", "A\nB\nC\nD\nE\n");
    data.Write("log.replayed", "0\n2\n1");
    OfflineLogCache cache(data.path());
    cache.Append("F");
    EXPECT_EQ(cache.Lines(), (std::vector<std::string>{"B", "D", "E", "F"}));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "log.replaying"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "log.replayed"));

    // Killed after the replay's end wrote log.txt: that file holds what was left.
    data.Write("log.replaying", "B\nX\n");
    data.Write("log.replayed", "1\n");
    OfflineLogCache next(data.path());
    next.Append("G");
    EXPECT_EQ(next.Lines(), (std::vector<std::string>{"B", "D", "E", "F", "G"}));
}

// The replay notes its progress line by line: while it sends, the file being replayed and the
// progress file stand for exactly the records still to go.
TEST(OfflineLogCache, AReplayRecordsItsProgressAsItGoes) {
    TempFolder data;
    OfflineLogCache cache(data.path());
    for (const char* line : {"A", "B", "C", "D"}) cache.Append(line);
    std::vector<std::vector<std::string>> seenByANewRun;
    cache.Replay([&](const std::string& line) {
        // What a run started now (after a kill) would keep.
        TempFolder copy;
        for (const char* name : {"log.replaying", "log.replayed"})
            if (std::filesystem::exists(data.path() / name)) std::filesystem::copy(data.path() / name, copy.path() / name);
        OfflineLogCache afterKill(copy.path());
        afterKill.Append("-");
        auto lines = afterKill.Lines();
        lines.pop_back();
        seenByANewRun.push_back(lines);
        return line != "B";
    });
    EXPECT_EQ(seenByANewRun, (std::vector<std::vector<std::string>>{
                                 {"A", "B", "C", "D"}, {"B", "C", "D"}, {"B", "C", "D"}, {"B", "D"}}));
    EXPECT_EQ(cache.Lines(), std::vector<std::string>{"B"});
}
