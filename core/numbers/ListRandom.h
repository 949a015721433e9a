#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Random.h"

namespace ShuffleRandom {

// Keyed shuffle bags of whole numbers: over one pass through a key's bag every value of its
// range comes up perCount times. The bags live for the whole run; one draw position is
// shared by all keys, so a draw under one key moves it for every other key too.
class ListRandom {
public:
    // The next value of the key's bag for min <= v < max; a pass that reaches the end of the
    // bag reshuffles it and starts again at its first element. An empty bag gives min.
    static int32_t GetRandomInt(const std::string& key, int32_t perCount, int32_t min, int32_t max);
    // The key's bag, unchanged when its length is (max - min) x perCount, else rebuilt.
    static std::vector<int32_t>& GetBaseIntList(const std::string& key, int32_t perCount, int32_t min, int32_t max);
    // A new shuffled bag holding each v with min <= v < max perCount times, stored under the key.
    static std::vector<int32_t>& GetList(const std::string& key, int32_t perCount, int32_t min, int32_t max);

    // Fisher-Yates from the end, drawing from the engine's random generator.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (size_t i = list.size(); i > 1;) {
            const size_t j = size_t(engine::Random::Range(0, int32_t(i)));
            --i;
            std::swap(list[j], list[i]);
        }
    }

private:
    static std::unordered_map<std::string, std::vector<int32_t>> _dic;
    static int32_t _index;
};

}  // namespace ShuffleRandom
