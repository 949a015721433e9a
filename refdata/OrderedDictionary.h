#pragma once
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

// A dictionary that enumerates its entries in insertion order, like the tables and saves of
// the game expect: the stage sequence is the row order of the stage table, and save files
// list map entries in the order they were first set. Replacing a value keeps its position.
template <class Key, class Value>
class OrderedDictionary {
public:
    using Entry = std::pair<Key, Value>;

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    bool contains(const Key& key) const { return m_index.contains(key); }

    Value* Find(const Key& key) {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }
    const Value* Find(const Key& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }

    // Adds the entry at the end; false (and nothing changes) when the key is already there.
    bool Add(Key key, Value value) {
        if (!m_index.try_emplace(key, m_entries.size()).second) return false;
        m_entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    // Makes room for n entries at once (a reader that knows its row count).
    void reserve(std::size_t n) {
        m_entries.reserve(n);
        m_index.reserve(n);
    }

    // Replaces the value of an existing key in place, or adds the entry at the end.
    void Set(Key key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
            return;
        }
        Add(std::move(key), std::move(value));
    }

    // The value of key, added at the end (value-initialised) when absent.
    Value& operator[](const Key& key) {
        if (Value* existing = Find(key)) return *existing;
        Add(key, Value{});
        return m_entries.back().second;
    }

    void clear() {
        m_entries.clear();
        m_index.clear();
    }

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    bool operator==(const OrderedDictionary& other) const { return m_entries == other.m_entries; }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<Key, std::size_t> m_index;
};
