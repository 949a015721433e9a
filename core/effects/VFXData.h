#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Template.h"

// The effects database: one entry per pooled visual effect, read from a built-in JSON data
// asset ({"Entries": [{"Name", "Prefab", "material", "audioClip", "Type", "PoolSize"}]}).
struct VFXData {
    enum class AttachTypes { None = 0, Head = 1, Spine = 2, Bottom = 3 };

    struct VFXEntry {
        std::string Name;             // the effect's key
        engine::TemplateRef Prefab;   // the effect's object template, or none
        std::string material;         // the surface material's resource name, or empty
        std::string audioClip;        // the sound's resource name, or empty
        AttachTypes Type = AttachTypes::None;
        int32_t PoolSize = 6;

        template <class Self = VFXEntry>
        static constexpr auto Fields() {
            return engine::FieldList(engine::F("Name", &Self::Name), engine::F("Prefab", &Self::Prefab),
                                     engine::F("material", &Self::material),
                                     engine::F("audioClip", &Self::audioClip), engine::F("Type", &Self::Type),
                                     engine::F("PoolSize", &Self::PoolSize));
        }
    };

    std::vector<VFXEntry> Entries;

    template <class Self = VFXData>
    static constexpr auto Fields() { return engine::FieldList(engine::F("Entries", &Self::Entries)); }

    // The database at a built-in resource path; nullopt (with a logged error) when it is
    // missing or malformed.
    static std::optional<VFXData> Load(std::string_view path);
};
