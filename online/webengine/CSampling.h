#pragma once
#include <cstdint>
#include <deque>
#include <mutex>

namespace YARQ::WebEngine::Utility {

// A thread-safe rolling window of integer samples whose smoothed value is the mean of the
// samples within one (truncated) standard deviation of the mean.
class CSampling {
public:
    static constexpr int32_t DEFAULT_CAPACITY = 100;

    CSampling() : CSampling(DEFAULT_CAPACITY) {}
    explicit CSampling(int32_t capacity) : m_Capacity(capacity) {}

    void Regist(int32_t item);
    void Clear();
    int32_t FirstValue() const;
    int32_t LastValue() const { return m_LastValue; }
    void SetLastValue(int32_t value) { m_LastValue = value; }
    int32_t GetValue(int32_t& stddev) const;
    double GetAvg() const;
    // Population form (divisor n).
    double GetSTDDEV(double avg) const;

private:
    mutable std::recursive_mutex m_lock;
    int32_t m_Capacity;
    std::deque<int32_t> m_Sample;
    int32_t m_LastValue = 0;  // plain, as the window's users expect: read and written unlocked
};

}  // namespace YARQ::WebEngine::Utility
