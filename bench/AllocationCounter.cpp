#include "bench/AllocationCounter.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {
std::atomic<long long> g_allocations{0};
std::atomic<long long> g_releases{0};

// The trace: one record per allocation made while tracing, and an open-addressed table from
// each block still held to its record, so that a release marks it. Its storage comes from
// malloc, never from operator new, so recording counts and records nothing itself.
constexpr int kDepth = 40;
// Allocate, operator new and Trace itself are not the caller.
constexpr int kOwnFrames = 3;
struct Record {
    const void* block;
    const char* label;
    int depth;
    bool held;
    bool temporary;  // released in the frame it was made in
    void* frames[kDepth];
};
constexpr std::size_t kEmpty = 0;
constexpr std::size_t kGone = SIZE_MAX;  // a released block's slot, skipped by a search
struct Trace {
    std::atomic<bool> on{false};
    std::atomic<bool> any{false};  // records were made: releases are looked up
    std::atomic_flag lock = ATOMIC_FLAG_INIT;
    Record* records = nullptr;
    std::size_t count = 0;
    std::size_t capacity = 0;
    std::size_t frameStart = 0;  // the first record of the frame under way
    std::size_t* slots = nullptr;  // record index + 1, kEmpty or kGone
    std::size_t slotCount = 0;     // a power of two
    std::size_t slotsTaken = 0;    // held and gone
};
Trace g_trace;
// Set while this thread records or looks up, so that nothing below it is recorded.
thread_local bool t_inTrace = false;

// Holds a spin lock for its scope: the counter runs inside operator new, so it takes nothing heavier.
class SpinLock {
public:
    explicit SpinLock(std::atomic_flag& flag) : m_flag(flag) {
        while (m_flag.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~SpinLock() { m_flag.clear(std::memory_order_release); }
    SpinLock(const SpinLock&) = delete;
    SpinLock& operator=(const SpinLock&) = delete;

private:
    std::atomic_flag& m_flag;
};

std::size_t SlotOf(const void* block, std::size_t slotCount) {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(block) >> 4) * 0x9E3779B97F4A7C15ull) &
           (slotCount - 1);
}

void Insert(const void* block, std::size_t index) {
    std::size_t slot = SlotOf(block, g_trace.slotCount);
    while (g_trace.slots[slot] != kEmpty && g_trace.slots[slot] != kGone) slot = (slot + 1) & (g_trace.slotCount - 1);
    if (g_trace.slots[slot] == kEmpty) ++g_trace.slotsTaken;
    g_trace.slots[slot] = index + 1;
}

// Room for one more record and one more held block; false when memory ran out.
bool MakeRoom() {
    if (g_trace.count == g_trace.capacity) {
        const std::size_t capacity = g_trace.capacity ? g_trace.capacity * 2 : 4096;
        auto* records = static_cast<Record*>(std::realloc(g_trace.records, capacity * sizeof(Record)));
        if (!records) return false;
        g_trace.records = records;
        g_trace.capacity = capacity;
    }
    if ((g_trace.slotsTaken + 1) * 2 > g_trace.slotCount) {
        std::size_t held = 0;
        for (std::size_t i = 0; i < g_trace.count; ++i) held += g_trace.records[i].held;
        std::size_t slotCount = 8192;
        while ((held + 1) * 4 > slotCount) slotCount *= 2;
        auto* slots = static_cast<std::size_t*>(std::calloc(slotCount, sizeof(std::size_t)));
        if (!slots) return false;
        std::free(g_trace.slots);
        g_trace.slots = slots;
        g_trace.slotCount = slotCount;
        g_trace.slotsTaken = 0;
        for (std::size_t i = 0; i < g_trace.count; ++i)
            if (g_trace.records[i].held) Insert(g_trace.records[i].block, i);
    }
    return true;
}

[[gnu::noinline]] void RecordBlock(const void* block) {
    t_inTrace = true;
    void* frames[kDepth + kOwnFrames];
    const int depth = std::max(0, backtrace(frames, kDepth + kOwnFrames) - kOwnFrames);
    {
        SpinLock lock(g_trace.lock);
        if (MakeRoom()) {
            ::Record& record = g_trace.records[g_trace.count];
            record.block = block;
            record.label = "";
            record.depth = depth;
            record.held = true;
            record.temporary = false;
            std::memcpy(record.frames, frames + kOwnFrames, static_cast<std::size_t>(depth) * sizeof(void*));
            Insert(block, g_trace.count++);
            g_trace.any.store(true, std::memory_order_relaxed);
        }
    }
    t_inTrace = false;
}

void MarkReleased(const void* block) {
    t_inTrace = true;
    {
        SpinLock lock(g_trace.lock);
        if (g_trace.slotCount) {
            for (std::size_t slot = SlotOf(block, g_trace.slotCount); g_trace.slots[slot] != kEmpty;
                 slot = (slot + 1) & (g_trace.slotCount - 1)) {
                const std::size_t entry = g_trace.slots[slot];
                if (entry != kGone && g_trace.records[entry - 1].block == block) {
                    g_trace.records[entry - 1].held = false;
                    g_trace.records[entry - 1].temporary = entry - 1 >= g_trace.frameStart;
                    g_trace.slots[slot] = kGone;
                    break;
                }
            }
        }
    }
    t_inTrace = false;
}

// The blocks made in the counted frame under way: an open-addressed table of their addresses
// (twice the listed blocks' room, so a search stays short) and the slots taken, which the next
// frame empties. Its storage comes from calloc, so listing allocates nothing itself.
const void* const kReleased = &g_releases;  // a released block's slot, skipped by a search
struct FrameBlocks {
    static constexpr std::size_t kSlots = 2 * bench::kListedPerFrame;
    std::atomic<bool> on{false};
    std::atomic_flag lock = ATOMIC_FLAG_INIT;
    const void** slots = nullptr;
    std::size_t* taken = nullptr;
    std::size_t takenCount = 0;
    long long temporaries = 0;
    long long unlisted = 0;
};
FrameBlocks g_frame;

void ListBlock(const void* block) {
    SpinLock lock(g_frame.lock);
    if (g_frame.takenCount == bench::kListedPerFrame) {
        ++g_frame.unlisted;
        return;
    }
    std::size_t slot = SlotOf(block, FrameBlocks::kSlots);
    while (g_frame.slots[slot]) slot = (slot + 1) & (FrameBlocks::kSlots - 1);
    g_frame.slots[slot] = block;
    g_frame.taken[g_frame.takenCount++] = slot;
}

void UnlistBlock(const void* block) {
    SpinLock lock(g_frame.lock);
    for (std::size_t slot = SlotOf(block, FrameBlocks::kSlots); g_frame.slots[slot];
         slot = (slot + 1) & (FrameBlocks::kSlots - 1)) {
        if (g_frame.slots[slot] == block) {
            g_frame.slots[slot] = kReleased;
            ++g_frame.temporaries;
            return;
        }
    }
}

// Out of line, so the compiler sees the pairs new/delete, never malloc/free, at a call site.
[[gnu::noinline]] void* Allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        if (g_trace.on.load(std::memory_order_relaxed) && !t_inTrace) RecordBlock(p);
        if (g_frame.on.load(std::memory_order_relaxed)) ListBlock(p);
        return p;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void Release(void* p) noexcept {
    if (!p) return;
    g_releases.fetch_add(1, std::memory_order_relaxed);
    if (g_trace.any.load(std::memory_order_relaxed) && !t_inTrace) MarkReleased(p);
    if (g_frame.on.load(std::memory_order_relaxed)) UnlistBlock(p);
    std::free(p);
}
// Storage aligned beyond what malloc gives, counted as any other allocation.
[[gnu::noinline]] void* AllocateAligned(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const auto alignment = static_cast<std::size_t>(align);
    // aligned_alloc takes a whole number of alignments, at least one.
    const std::size_t rounded = size ? (size + alignment - 1) / alignment * alignment : alignment;
    if (void* p = std::aligned_alloc(alignment, rounded)) {
        if (g_trace.on.load(std::memory_order_relaxed) && !t_inTrace) RecordBlock(p);
        if (g_frame.on.load(std::memory_order_relaxed)) ListBlock(p);
        return p;
    }
    throw std::bad_alloc();
}

// A function's name without its parameter lists, which addr2line spells out in full.
std::string WithoutParameters(const std::string& name) {
    const std::size_t at = name.rfind(" at ");
    std::string shown;
    int depth = 0;
    for (std::size_t i = 0; i < std::min(at, name.size()); ++i) {
        const char c = name[i];
        if (c == '(' && name.compare(i, 2, "()") != 0) {
            if (depth++ == 0) shown += "(...)";
        } else if (c == ')' && depth > 0) {
            --depth;
        } else if (depth == 0) {
            shown += c;
        }
    }
    return at == std::string::npos ? shown : shown + name.substr(at);
}

// addr2line's names of `addresses` (return addresses: the call is the byte before), each
// "function at file:line", with the callers it was inlined into on the lines after it.
std::map<void*, std::string> Names(const std::vector<void*>& addresses) {
    // By the file each comes from, as offsets into it.
    std::map<std::string, std::vector<std::pair<void*, std::uintptr_t>>> byFile;
    for (void* address : addresses) {
        Dl_info info{};
        if (dladdr(static_cast<char*>(address) - 1, &info) && info.dli_fname)
            byFile[info.dli_fname].emplace_back(
                address, reinterpret_cast<std::uintptr_t>(address) - 1 - reinterpret_cast<std::uintptr_t>(info.dli_fbase));
    }
    std::map<void*, std::string> names;
    for (const auto& [file, offsets] : byFile) {
        constexpr std::size_t kBatch = 400;
        for (std::size_t from = 0; from < offsets.size(); from += kBatch) {
            std::string command = "addr2line -a -p -C -f -i -e '" + file + "'";
            const std::size_t to = std::min(offsets.size(), from + kBatch);
            for (std::size_t i = from; i < to; ++i) command += " 0x" + [&] {
                char hex[32];
                std::snprintf(hex, sizeof hex, "%jx", static_cast<std::uintmax_t>(offsets[i].second));
                return std::string(hex);
            }();
            FILE* pipe = popen(command.c_str(), "r");
            if (!pipe) continue;
            // Each address's answer starts with "0x...: ", its inlined callers follow on lines of their own.
            std::string* current = nullptr;
            std::size_t next = from;
            char line[4096];
            while (std::fgets(line, sizeof line, pipe)) {
                std::string text(line);
                if (text.rfind("0x", 0) == 0 && next < to) {
                    current = &names[offsets[next++].first];
                    text = text.substr(text.find(": ") + 2);
                } else if (!current) {
                    continue;
                } else {
                    *current += "\n        ";
                }
                if (!text.empty() && text.back() == '\n') text.pop_back();
                if (const std::size_t inlined = text.find("(inlined by) "); inlined != std::string::npos)
                    text = "(inlined in) " + WithoutParameters(text.substr(inlined + 13));
                else
                    text = WithoutParameters(text);
                *current += text;
            }
            pclose(pipe);
        }
    }
    return names;
}

bool Chosen(const std::string& label, const std::string& labels) {
    if (labels.empty()) return true;
    std::size_t from = 0;
    while (from <= labels.size()) {
        const std::size_t comma = std::min(labels.find(',', from), labels.size());
        if (labels.compare(from, comma - from, label) == 0) return true;
        from = comma + 1;
    }
    return false;
}

}  // namespace

namespace bench {
long long AllocationCount() { return g_allocations.load(); }
long long ReleaseCount() { return g_releases.load(); }

void CountTemporaries(bool on) {
    if (on && !g_frame.slots) {
        g_frame.slots = static_cast<const void**>(std::calloc(FrameBlocks::kSlots, sizeof(const void*)));
        g_frame.taken = static_cast<std::size_t*>(std::calloc(kListedPerFrame, sizeof(std::size_t)));
        if (!g_frame.slots || !g_frame.taken) throw std::bad_alloc();
    }
    StartCountedFrame();
    g_frame.on.store(on);
}

void StartCountedFrame() {
    SpinLock lock(g_frame.lock);
    for (std::size_t i = 0; i < g_frame.takenCount; ++i) g_frame.slots[g_frame.taken[i]] = nullptr;
    g_frame.takenCount = 0;
}

long long TemporaryCount() {
    SpinLock lock(g_frame.lock);
    return g_frame.temporaries;
}

long long UnlistedCount() {
    SpinLock lock(g_frame.lock);
    return g_frame.unlisted;
}

void TraceAllocations(bool on) {
    // The first backtrace loads the unwinder, which allocates.
    void* warmUp[1];
    backtrace(warmUp, 1);
    g_trace.on.store(on);
}

std::size_t StartTraceFrame() {
    SpinLock lock(g_trace.lock);
    g_trace.frameStart = g_trace.count;
    return g_trace.count;
}

void LabelAllocationTrace(std::size_t from, const char* label) {
    SpinLock lock(g_trace.lock);
    for (std::size_t i = from; i < g_trace.count; ++i) g_trace.records[i].label = label;
}

void WriteAllocationStacks(std::FILE* out, const char* labels, const char* stopAt) {
    const bool was = g_trace.on.exchange(false);
    struct Group {
        long long count = 0;
        long long temporary = 0;
        long long held = 0;
        void Add(const ::Record& r) {
            ++count;
            temporary += r.temporary;
            held += r.held;
        }
    };
    using Key = std::pair<std::string, std::vector<void*>>;
    std::map<Key, Group> groups;
    std::map<std::string, Group> totals;
    {
        std::vector<::Record> copies;
        {
            SpinLock lock(g_trace.lock);
            // Nothing this thread does under the lock may look into the trace, which waits for the lock.
            t_inTrace = true;
            copies.reserve(g_trace.count);
            for (std::size_t i = 0; i < g_trace.count; ++i)
                if (Chosen(g_trace.records[i].label, labels)) copies.push_back(g_trace.records[i]);
            t_inTrace = false;
        }
        for (const ::Record& r : copies) {
            groups[{r.label, std::vector<void*>(r.frames, r.frames + r.depth)}].Add(r);
            totals[r.label].Add(r);
        }
    }
    std::vector<void*> addresses;
    for (const auto& [key, group] : groups) addresses.insert(addresses.end(), key.second.begin(), key.second.end());
    std::sort(addresses.begin(), addresses.end());
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
    const std::map<void*, std::string> names = Names(addresses);
    const auto print = [&](const char* head, const std::string& name, const Group& group) {
        std::fprintf(out, "%s%s%lld allocations, %lld released in their frame, %lld still held\n", head, name.c_str(),
                     group.count, group.temporary, group.held);
    };
    for (const auto& [label, total] : totals) {
        print("== ", label + ": ", total);
        std::vector<std::pair<const Key*, Group>> ranked;
        for (const auto& [key, group] : groups)
            if (key.first == label) ranked.emplace_back(&key, group);
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.second.count > b.second.count; });
        for (const auto& [key, group] : ranked) {
            print("-- ", "", group);
            for (void* address : key->second) {
                const auto name = names.find(address);
                const std::string& text = name == names.end() ? "??" : name->second;
                if (*stopAt && text.find(stopAt) != std::string::npos) break;
                std::fprintf(out, "    %s\n", text.c_str());
            }
        }
    }
    std::fflush(out);
    g_trace.on.store(was);
}
}  // namespace bench

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
