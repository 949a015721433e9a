/*
 * Builds materials from JSON text or nodes and answers reads and writes of their properties.
 * Loading by name goes through a process-wide cache, then resource text, parsing and FromJson,
 * which fills the object through the same setters that callers use. Setters by name intern the
 * name into one shared table, while getters by name only look it up; both then work on per-kind
 * lists searched by id. Textures stay outside this scheme, in a map keyed by name.
 */
#include "platform/engine/Material.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/JsonParser.h"
#include "platform/engine/MathCodecs.h"
#include "platform/engine/NameTable.h"
#include "platform/engine/Resources.h"

namespace engine {
namespace {

std::map<std::string, MaterialPtr, std::less<>>& Cache() {
    static std::map<std::string, MaterialPtr, std::less<>> cache;
    return cache;
}

// One table serves all materials, so a Property obtained once can be used on any of them.
NameTable& PropertyNames() {
    static NameTable table;
    return table;
}

// Reads the object `key` of a material node, giving each entry's name and value to `store`.
template <class Value, class Store>
bool ReadEntries(const Json& node, const char* key, LoadContext& ctx, Store store) {
    auto it = node.find(key);
    // A section is optional: a missing one counts as read, with nothing stored. One that is
    // present but not an object fails the whole material.
    if (it == node.end()) return true;
    if (!it->is_object()) return false;
    for (auto entry = it->begin(); entry != it->end(); ++entry) {
        // Starts from a defined value, because the colour and vector codecs leave it untouched
        // when they reject an entry, and it is stored either way.
        Value value{};
        JsonCodec<Value>::Read(entry.value(), value, ctx);
        store(entry.key(), value);
    }
    return true;
}

MaterialPtr Parse(std::string_view name, const std::string& text) {
    Json root = ParseJson(text);
    // The checks run left to right, so indexing happens only once the key is known to exist;
    // indexing a mutable object with a missing key would insert it.
    if (root.is_discarded() || !root.is_object() || !root.contains("material") || !root["material"].is_object())
        return nullptr;
    return Material::FromJson(root["material"], name);
}

std::string GetText(const std::map<std::string, std::string, std::less<>>& map, std::string_view key) {
    auto it = map.find(key);
    return it == map.end() ? std::string() : it->second;
}

}  // namespace

MaterialPtr Material::Load(std::string_view name) {
    auto& cache = Cache();
    // A hit returns the shared object itself, so values set through one holder show up for
    // everyone who loads that name later.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const std::string path = std::string(Folder) + "/" + std::string(name);
    std::optional<std::string> text = Resources::LoadText(path);
    MaterialPtr made = text ? Parse(name, *text) : nullptr;
    if (!made) {
        // A failure is not cached: the next Load of this name reads the resource and logs again.
        Log::Error(text ? "material is malformed: " + path : "material not found: " + path);
        return nullptr;
    }
    cache.emplace(std::string(name), made);
    return made;
}

// Materials still held elsewhere stay alive through their own pointers, but the next Load of the
// same name makes a separate object.
void Material::ClearCache() { Cache().clear(); }

MaterialPtr Material::FromJson(const Json& node, std::string_view name) {
    if (!node.is_object()) return nullptr;
    auto made = std::make_shared<Material>();
    made->name = std::string(name);
    // A "name" in the node wins over the argument. Load still caches under the name it was asked
    // for, not this one.
    if (auto given = node.find("name"); given != node.end() && given->is_string()) made->name = *given;
    if (auto shader = node.find("shader"); shader != node.end() && shader->is_string()) made->shader = *shader;
    if (auto queue = node.find("renderQueue"); queue != node.end()) {
        // A renderQueue that is not an integer, such as 10.5 or "10", rejects the material,
        // whereas a name or shader of the wrong type is merely ignored.
        if (!queue->is_number_integer()) return nullptr;
        made->renderQueue = queue->get<int>();
    }
    // Made after the name is settled, so that the context carries the final name.
    LoadContext ctx("material " + made->name);
    Material& material = *made;
    // The chain stops at the first section that is not an object; the partly filled material is
    // then dropped and the caller gets null.
    const bool read =
        ReadEntries<float>(node, "floats", ctx, [&](const std::string& key, float v) { material.SetFloat(key, v); }) &&
        ReadEntries<Color>(node, "colors", ctx, [&](const std::string& key, Color v) { material.SetColor(key, v); }) &&
        ReadEntries<Vector4>(node, "vectors", ctx,
                             [&](const std::string& key, Vector4 v) { material.SetVector(key, v); }) &&
        ReadEntries<std::string>(node, "textures", ctx,
                                 [&](const std::string& key, std::string v) { material.textures[key] = std::move(v); });
    if (!read) return nullptr;
    return made;
}

bool Material::RebindShader() {
    if (shader.empty()) return false;
    ++shaderBinds_;
    return true;
}

Material::Property Material::PropertyId(std::string_view property) { return {PropertyNames().Intern(property)}; }

std::optional<Material::Property> Material::FindPropertyId(std::string_view property) {
    const std::uint32_t id = PropertyNames().Lookup(property);
    // Lookup answers 0 both for an unknown name and for the empty one, so the name itself tells
    // them apart: "" yields Property 0, an unknown name yields nothing.
    if (id == 0 && !property.empty()) return std::nullopt;
    return Property{id};
}

// The result points into `entries`, so it holds only until an Add makes the list grow; the getters
// copy the value out at once.
template <class Value>
const Value* Material::Values<Value>::Find(Property property) const {
    for (const auto& [id, value] : entries)
        if (id == property) return &value;
    return nullptr;
}

// Adds an entry only the first time a property is set (a frame that rewrites a property
// allocates nothing).
template <class Value>
void Material::Values<Value>::Set(Property property, Value value) {
    for (auto& [id, held] : entries)
        if (id == property) {
            held = value;
            return;
        }
    Add(property, value);
}

template <class Value>
void Material::Values<Value>::Add(Property property, Value value) {
    // Room for a few at once: a material takes its values one by one (a cat's two UV corners),
    // and growing by one each time would leave a block behind at every step.
    if (entries.empty()) entries.reserve(4);
    entries.emplace_back(property, value);
}

bool Material::HasProperty(std::string_view property) const {
    if (textures.contains(property)) return true;
    const std::optional<Property> id = FindPropertyId(property);
    // The id is tested first, as a name never interned cannot be in any of the lists.
    return id && (floats_.Find(*id) || colors_.Find(*id) || vectors_.Find(*id));
}

// Kinds are kept apart: an id set only as a colour reads as 0 here, and one id can hold a float
// and a colour at the same time.
float Material::GetFloat(Property property) const {
    const float* value = floats_.Find(property);
    return value ? *value : 0.0f;
}
void Material::SetFloat(Property property, float value) { floats_.Set(property, value); }
Color Material::GetColor(Property property) const {
    const Color* value = colors_.Find(property);
    return value ? *value : Color::black();
}
void Material::SetColor(Property property, Color value) { colors_.Set(property, value); }
Vector4 Material::GetVector(Property property) const {
    const Vector4* value = vectors_.Find(property);
    return value ? *value : Vector4{};
}
void Material::SetVector(Property property, Vector4 value) { vectors_.Set(property, value); }

float Material::GetFloat(std::string_view property) const {
    const std::optional<Property> id = FindPropertyId(property);
    return id ? GetFloat(*id) : 0.0f;
}
void Material::SetFloat(std::string_view property, float value) { SetFloat(PropertyId(property), value); }
Color Material::GetColor(std::string_view property) const {
    const std::optional<Property> id = FindPropertyId(property);
    return id ? GetColor(*id) : Color::black();
}
void Material::SetColor(std::string_view property, Color value) { SetColor(PropertyId(property), value); }
Vector4 Material::GetVector(std::string_view property) const {
    const std::optional<Property> id = FindPropertyId(property);
    return id ? GetVector(*id) : Vector4{};
}
void Material::SetVector(std::string_view property, Vector4 value) { SetVector(PropertyId(property), value); }
std::string Material::GetTexture(std::string_view property) const { return GetText(textures, property); }
void Material::SetTexture(std::string_view property, std::string_view texture) {
    auto it = textures.find(property);
    // Assigning reuses the string's buffer when the new name fits its capacity.
    if (it != textures.end()) return void(it->second.assign(texture));
    // Room for a longer name too, so that changing the texture of a slot (a cat's face) writes
    // in place.
    std::string value;
    // With room for 31, a 10-character name reserves 31 and a 40-character name reserves 40.
    value.reserve(std::max(texture.size(), TextureNameRoom));
    value.assign(texture);
    textures.emplace(std::string(property), std::move(value));
}

void JsonCodec<MaterialPtr>::Read(const Json& j, MaterialPtr& v, LoadContext& ctx) {
    // Null is a valid "no material" and reports no error. A value of any other unexpected type
    // reports one and leaves `v` as it was.
    if (j.is_null()) {
        v = nullptr;
    } else if (j.is_string()) {
        v = Material::Load(j.get<std::string>());
        if (!v) ctx.Error("no material \"" + j.get<std::string>() + "\"");
    } else if (j.is_object()) {
        // Materials written in place bypass the cache, so each read makes its own object, nameless
        // unless the node has a "name".
        v = Material::FromJson(j, "");
        if (!v) ctx.Error("malformed material");
    } else {
        ctx.Error("expected a material name or object");
    }
}

Json JsonCodec<MaterialPtr>::Write(const MaterialPtr& v, SaveContext&) { return v ? Json(v->name) : Json(nullptr); }

}  // namespace engine
