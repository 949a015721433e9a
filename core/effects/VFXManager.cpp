/*
 * Builds and rotates the effect pools, one deque per database entry, so an entry's index is also
 * its pool's index. OnAwake sizes the pools and may fill them; otherwise GetVFX fills a pool the
 * first time it finds it empty. Effects handed out stay in their pool, marked Used until Remove is
 * called.
 */
#include "core/effects/VFXManager.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/World.h"

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower needs a value in unsigned char range, hence the casts for negative chars.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

void VFXManager::VFX::Remove() {
    // Cleared before the check, so an entry without a live object is released too.
    Used = false;
    if (!Effect) return;
    Effect->SetActive(false);
    Effect->transform().SetParent(Parent.get(), false);
}

void VFXManager::OnAwake() {
    if (!Database) Database = VFXData::Load(DatabasePath);
    // Without a database there are no pools, and GetVFXIndex returns -1 before one could be
    // indexed.
    vfxs.assign(Database ? Database->Entries.size() : 0, {});
    if (CreatedWhenAwake)
        for (int i = 0; i < static_cast<int>(vfxs.size()); ++i) CreateVfxs(i);
}

int VFXManager::GetVFXIndex(std::string_view type) {
    const VFXManager& self = Instance();
    if (!self.Database) return -1;
    const auto& entries = self.Database->Entries;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (SameIgnoringCase(entries[i].Name, type)) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<VFXManager::VFX> VFXManager::GetVFX(std::string_view type, bool newVfx) {
    const int index = GetVFXIndex(type);
    if (index < 0) return nullptr;
    VFXManager& self = Instance();
    std::deque<std::shared_ptr<VFX>>& pool = self.vfxs[index];
    if (pool.empty()) self.CreateVfxs(index);
    // Still empty when the entry's PoolSize is 0 or less.
    if (pool.empty()) return nullptr;
    std::shared_ptr<VFX> vfx = pool.front();
    pool.pop_front();
    // Moving the front to the back makes the least recently taken effect next.
    pool.push_back(vfx);
    // A fresh effect joins the pool for good: with A and B both in use, the pool B, A becomes B,
    // A, C.
    if (newVfx && vfx->Used) vfx = self.CreateVfx(index);
    if (vfx->Effect) vfx->Effect->SetActive(false);
    vfx->Used = true;
    return vfx;
}

void VFXManager::Clear() {
    VFXManager& self = Instance();
    for (auto& pool : self.vfxs) pool.clear();
    // Counting down keeps the remaining indices valid if a destroyed child leaves the list at
    // once.
    engine::Transform& root = self.transform();
    for (int i = root.childCount() - 1; i >= 0; --i) engine::Destroy(&root.GetChild(i)->gameObject());
}

void VFXManager::CreateVfxs(int index) {
    for (int i = 0; i < Database->Entries[index].PoolSize; ++i) CreateVfx(index);
}

std::shared_ptr<VFXManager::VFX> VFXManager::CreateVfx(int index) {
    std::shared_ptr<VFX> vfx = CreateVFX(index);
    vfxs[index].push_back(vfx);
    return vfx;
}

std::shared_ptr<VFXManager::VFX> VFXManager::CreateVFX(int index) {
    const VFXData::VFXEntry& entry = Database->Entries[index];
    auto vfx = std::make_shared<VFX>();
    vfx->Parent = &transform();
    // Without a template the effect still carries its surface, sound and type, with Effect left
    // empty.
    if (const std::shared_ptr<const engine::Template> tmpl = entry.Prefab.Get()) {
        if (engine::GameObject* copy = engine::Instantiate(tmpl.get(), &transform())) {
            copy->SetActive(false);
            vfx->Effect = copy;
        }
    }
    vfx->Surface = entry.material;
    vfx->Sound = entry.audioClip;
    vfx->Type = entry.Type;
    vfx->Index = index;
    return vfx;
}
