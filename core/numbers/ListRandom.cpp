/*
 * Deals values from shuffled bags cached by key: a draw finds or rebuilds the bag, reshuffles it
 * when the shared position is past its end, then advances that position.
 */
#include "core/numbers/ListRandom.h"

#include <algorithm>

namespace ShuffleRandom {

std::unordered_map<std::string, std::vector<int32_t>> ListRandom::_dic;
int32_t ListRandom::_index = 0;

int32_t ListRandom::GetRandomInt(const std::string& key, int32_t perCount, int32_t min, int32_t max) {
    std::vector<int32_t>& bag = GetBaseIntList(key, perCount, min, max);
    if (bag.empty()) return min;
    // The position may stem from draws on a longer bag, so it is checked before indexing.
    if (size_t(_index) >= bag.size()) {
        _index = 0;
        Shuffle(bag);
    }
    return bag[size_t(_index++)];
}

std::vector<int32_t>& ListRandom::GetBaseIntList(const std::string& key, int32_t perCount, int32_t min,
                                                  int32_t max) {
    // Computed in 64 bits because max - min can exceed int32_t; 1, 4 and perCount 2 give 6.
    const int64_t length = max > min && perCount > 0 ? (int64_t(max) - min) * perCount : 0;
    if (auto found = _dic.find(key); found != _dic.end() && int64_t(found->second.size()) == length)
        return found->second;
    return GetList(key, perCount, min, max);
}

std::vector<int32_t>& ListRandom::GetList(const std::string& key, int32_t perCount, int32_t min, int32_t max) {
    std::vector<int32_t>& bag = _dic[key];
    bag.clear();
    // A negative perCount counts as 0; cast to size_t it would be huge.
    for (int64_t v = min; v < max; ++v) bag.insert(bag.end(), size_t(std::max(perCount, 0)), int32_t(v));
    Shuffle(bag);
    return bag;
}

}  // namespace ShuffleRandom
