/*
 * Checks that tasks posted from any thread wait until Drain runs them on the calling thread, in
 * each poster's order. The queue is static, so both tests begin with Reset.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/engine/LogCapture.h"
#include "platform/engine/MainThreadQueue.h"

using engine::MainThreadQueue;

TEST(MainThreadQueue, TasksFromManyThreadsAllRunInPostingOrderPerThread) {
    MainThreadQueue::Reset();
    constexpr int kThreads = 8;
    constexpr int kTasks = 2000;
    // Touched only on the draining thread.
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &seen] {
            // The task takes t and i by value, since both change or go away before it runs.
            for (int i = 0; i < kTasks; ++i) MainThreadQueue::Post([t, i, &seen] { seen[t].push_back(i); });
        });
    }
    // Drain while the threads are still posting, then once more after they finish.
    while (MainThreadQueue::pendingCount() == 0) std::this_thread::yield();
    MainThreadQueue::Drain();
    // Joining first means nothing can be posted after the last Drain, so all 2,000 tasks per
    // thread must have run.
    for (std::thread& thread : threads) thread.join();
    MainThreadQueue::Drain();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kTasks));
        for (int i = 0; i < kTasks; ++i) ASSERT_EQ(seen[t][i], i);
    }
}

TEST(MainThreadQueue, TaskPostedWhileDrainingWaitsForTheNextDrainAndFailuresAreLogged) {
    MainThreadQueue::Reset();
    engine::LogCapture log;
    int ran = 0;
    MainThreadQueue::Post([&] {
        ++ran;
        MainThreadQueue::Post([&] { ran += 10; });
    });
    MainThreadQueue::Post([] { throw std::runtime_error("boom"); });
    MainThreadQueue::Post([&] { ++ran; });
    MainThreadQueue::Drain();
    // The first and third tasks add 1 each, so the throwing one between them did not stop the
    // drain. The nested task adds its 10 in the next drain, giving 12.
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "boom"));
    MainThreadQueue::Drain();
    EXPECT_EQ(ran, 12);
}
