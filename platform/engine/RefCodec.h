#pragma once
// References between objects of one scene or template are written as the path of names from
// the tree's root, e.g. {"path": "PanelMain/Top/CoinLabel"}; the field's type picks the
// object, its transform or its first component of that type. References out of the tree
// (when a live object is copied) are written as handles.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/JsonCodec.h"
#include "platform/engine/Ref.h"

namespace engine {

template <class T>
T* ResolveOn(GameObject* go) {
    if (!go) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) return go;
    else if constexpr (std::is_same_v<T, Transform>) return &go->transform();
    else return go->GetComponent<T>();
}

// The path of `go` from the root of the tree that holds `root`, or "" when go is outside it.
std::string PathWithin(const GameObject& go, const GameObject& root);

template <class T>
struct JsonCodec<Ref<T>> {
    static void Read(const Json& j, Ref<T>& v, LoadContext& ctx) {
        v = nullptr;
        if (j.is_null()) return;
        if (j.is_string() || (j.is_object() && j.contains("path") && j["path"].is_string())) {
            std::string path = j.is_string() ? j.get<std::string>() : j["path"].get<std::string>();
            ctx.AddFixup(std::move(path), [&v](GameObject* go) { v = ResolveOn<T>(go); });
            return;
        }
        if (j.is_object() && j.contains("id") && j["id"].is_number_unsigned() && j.contains("gen") &&
            j["gen"].is_number_unsigned()) {
            Object* o = ObjectSlots::Lookup(j["id"].get<uint32_t>(), j["gen"].get<uint32_t>());
            v = dynamic_cast<T*>(o);
            return;
        }
        ctx.Error("expected a reference (a path or null)");
    }

    static Json Write(const Ref<T>& v, SaveContext& ctx) {
        T* target = v.get();
        if (!target) return nullptr;
        const GameObject* go;
        if constexpr (std::is_same_v<T, GameObject>) go = target;
        else go = &target->gameObject();
        if (ctx.root) {
            std::string path = PathWithin(*go, *ctx.root);
            if (!path.empty()) return Json{{"path", path}};
        }
        return Json{{"id", ObjectSlots::SlotOf(*target)}, {"gen", ObjectSlots::GenerationOf(*target)}};
    }
};

}  // namespace engine
