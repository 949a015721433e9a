/*
 * Checks creation on first use, a retry after a throwing constructor, and a single object under
 * concurrent first calls. The helper types count their constructions in static members that
 * outlive a test, so the first two tests release the singleton and reset the count before they
 * start.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/singletons/CSingleton.h"
#include "core/singletons/Singleton.h"

namespace {

struct Counted {
    static inline int constructed = 0;
    Counted() { ++constructed; }
};

struct FailsFirstTime {
    static inline int attempts = 0;
    FailsFirstTime() {
        if (++attempts == 1) throw std::runtime_error("not ready");
    }
};

struct SlowToMake {
    static inline std::atomic<int> constructed = 0;
    SlowToMake() {
        ++constructed;
        // Keeps the constructor running for 20 ms, so other threads are likely to ask while the
        // object is still being made.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};

}  // namespace

TEST(Singleton, MadeOnFirstReadAndNeverBefore) {
    Singleton<Counted>::Release();
    Counted::constructed = 0;
    // Must come before the first Instance call, which creates the object.
    EXPECT_EQ(Singleton<Counted>::Instance_noneCreate(), nullptr);
    Counted& first = Singleton<Counted>::Instance();
    EXPECT_EQ(&first, &Singleton<Counted>::Instance());
    EXPECT_EQ(Singleton<Counted>::Instance_noneCreate(), &first);
    EXPECT_EQ(Counted::constructed, 1);
}

TEST(CSingleton, FailedConstructionLeavesItAbsentAndTheNextCallRetries) {
    using YARQ::Engine::Utility::CSingleton;
    CSingleton<FailsFirstTime>::Release();
    FailsFirstTime::attempts = 0;
    EXPECT_THROW(CSingleton<FailsFirstTime>::Instance(), std::runtime_error);
    FailsFirstTime& made = CSingleton<FailsFirstTime>::Instance();
    EXPECT_EQ(&made, &CSingleton<FailsFirstTime>::Instance());
    EXPECT_EQ(FailsFirstTime::attempts, 2);
}

TEST(CSingleton, ThreadsAskingAtOnceGetOneObject) {
    using YARQ::Engine::Utility::CSingleton;
    // Sized before the threads start and not grown afterwards, so each thread's reference to its
    // own slot stays valid.
    std::vector<SlowToMake*> seen(8);
    std::vector<std::thread> threads;
    for (auto& slot : seen) threads.emplace_back([&slot] { slot = &CSingleton<SlowToMake>::Instance(); });
    for (auto& t : threads) t.join();
    for (auto* p : seen) EXPECT_EQ(p, seen.front());
    EXPECT_EQ(SlowToMake::constructed.load(), 1);
}
