#include "online/webengine/CSampling.h"

#include <cmath>

namespace YARQ::WebEngine::Utility {

void CSampling::Regist(int32_t item) {
    std::lock_guard lock(m_lock);
    while (!m_Sample.empty() && static_cast<int32_t>(m_Sample.size()) >= m_Capacity) m_Sample.pop_front();
    m_Sample.push_back(item);
    m_LastValue = item;
}

void CSampling::Clear() {
    std::lock_guard lock(m_lock);
    m_Sample.clear();
    m_LastValue = 0;
}

int32_t CSampling::FirstValue() const {
    std::lock_guard lock(m_lock);
    return m_Sample.empty() ? 0 : m_Sample.front();
}

double CSampling::GetAvg() const {
    std::lock_guard lock(m_lock);
    if (m_Sample.empty()) return 0;
    double sum = 0;
    for (int32_t s : m_Sample) sum += s;
    return sum / static_cast<double>(m_Sample.size());
}

double CSampling::GetSTDDEV(double avg) const {
    std::lock_guard lock(m_lock);
    if (m_Sample.empty()) return 0;
    double sum = 0;
    for (int32_t s : m_Sample) sum += (s - avg) * (s - avg);
    return std::sqrt(sum / static_cast<double>(m_Sample.size()));
}

int32_t CSampling::GetValue(int32_t& stddev) const {
    std::lock_guard lock(m_lock);
    stddev = 0;
    if (m_Sample.empty()) return 0;
    const double avg = GetAvg();
    stddev = static_cast<int32_t>(GetSTDDEV(avg));
    int64_t sum = 0;
    int64_t count = 0;
    for (int32_t s : m_Sample) {
        if (s >= avg - stddev && s <= avg + stddev) {
            sum += s;
            ++count;
        }
    }
    return count ? static_cast<int32_t>(sum / count) : static_cast<int32_t>(avg);
}

}  // namespace YARQ::WebEngine::Utility
