#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

// The scene objects of a world filed under the hash of their name (GameObject::nameHash), kept
// as objects are named, renamed and destroyed, so that a find by name looks at the objects of
// that name only instead of walking the world.
class NameIndex {
public:
    // Files the object under its name's hash, moving it there after a rename.
    void File(GameObject& go);
    void Remove(GameObject& go);
    // The objects filed under this hash (names with the same hash included), in no order.
    const std::vector<GameObject*>& Filed(size_t nameHash) const;
    // Calls fn(list) on the list of every hash (names with the same hash together; a list may
    // be empty), in no order.
    template <class Fn>
    void ForEachList(Fn&& fn) const {
        for (const auto& [hash, filed] : buckets_) fn(filed);
    }

private:
    std::unordered_map<size_t, std::vector<GameObject*>> buckets_;
    size_t emptyBuckets_ = 0;  // lists kept for their name after their last object went
};

}  // namespace engine
