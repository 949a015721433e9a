#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "core/effects/VFXData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// A pool of visual effects per database entry, used in rotation. Effects live, inactive, under
// the manager's object, which is kept across scene loads.
class VFXManager : public MonoSingleton<VFXManager> {
public:
    // One pooled effect. The caller places and activates it, then gives it back with Remove.
    struct VFX {
        engine::Ref<engine::Transform> Parent;
        engine::Ref<engine::GameObject> Effect;  // none when the entry has no template
        std::string Surface;
        std::string Sound;
        VFXData::AttachTypes Type = VFXData::AttachTypes::None;
        int Index = 0;
        bool Used = false;

        void Remove();
    };

    std::optional<VFXData> Database;
    bool CreatedWhenAwake = false;
    std::vector<std::deque<std::shared_ptr<VFX>>> vfxs;

    template <class Self = VFXManager>
    static constexpr auto Fields() { return engine::FieldList(engine::F("CreatedWhenAwake", &Self::CreatedWhenAwake)); }

    static constexpr const char* DatabasePath = "Data/VFXDatabase";

    // An effect of the entry named `type` (letter case ignored), or nullptr. The pool's oldest
    // effect is handed out again, unless `newVfx` asks for a fresh one when it is in use.
    static std::shared_ptr<VFX> GetVFX(std::string_view type, bool newVfx);
    // Empties every pool and destroys the manager's child objects.
    static void Clear();
    // The index of the entry named `type` (letter case ignored), or -1.
    static int GetVFXIndex(std::string_view type);

    void CreateVfxs(int index);
    std::shared_ptr<VFX> CreateVfx(int index);

protected:
    void OnAwake() override;

private:
    std::shared_ptr<VFX> CreateVFX(int index);
};
