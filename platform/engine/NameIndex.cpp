#include "platform/engine/NameIndex.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace engine {

void NameIndex::File(GameObject& go) {
    if (go.filed_ && go.filedHash_ == go.nameHash()) return;
    Remove(go);
    std::vector<GameObject*>& bucket = buckets_[go.nameHash()];
    if (bucket.empty() && bucket.capacity() > 0) --emptyBuckets_;
    // A new name's list has room for a namesake too (a speech bubble takes the name of the cat
    // it follows), so that the namesake files without growing it.
    if (bucket.capacity() == 0) bucket.reserve(2);
    go.filed_ = true;
    go.filedHash_ = go.nameHash();
    go.filedAt_ = bucket.size();
    bucket.push_back(&go);
}

void NameIndex::Remove(GameObject& go) {
    if (!go.filed_) return;
    go.filed_ = false;
    auto it = buckets_.find(go.filedHash_);
    std::vector<GameObject*>& bucket = it->second;
    GameObject* last = bucket.back();
    bucket[go.filedAt_] = last;
    last->filedAt_ = go.filedAt_;
    bucket.pop_back();
    if (!bucket.empty()) return;
    // Kept for the next object of that name (objects of a name come and go); dropped together
    // once they are many, so that names used once (numbered ones) do not pile up.
    if (++emptyBuckets_ <= std::max<size_t>(64, buckets_.size() / 2)) return;
    std::erase_if(buckets_, [](const auto& entry) { return entry.second.empty(); });
    emptyBuckets_ = 0;
}

const std::vector<GameObject*>& NameIndex::Filed(size_t nameHash) const {
    static const std::vector<GameObject*> none;
    auto it = buckets_.find(nameHash);
    return it == buckets_.end() ? none : it->second;
}

}  // namespace engine
