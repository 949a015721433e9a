#include "platform/engine/Material.h"

#include "platform/engine/Log.h"
#include "platform/engine/JsonParser.h"
#include "platform/engine/MathCodecs.h"
#include "platform/engine/Resources.h"

namespace engine {
namespace {

std::map<std::string, MaterialPtr, std::less<>>& Cache() {
    static std::map<std::string, MaterialPtr, std::less<>> cache;
    return cache;
}

template <class Value>
bool ReadMap(const Json& node, const char* key, std::map<std::string, Value, std::less<>>& out, LoadContext& ctx) {
    auto it = node.find(key);
    if (it == node.end()) return true;
    if (!it->is_object()) return false;
    for (auto entry = it->begin(); entry != it->end(); ++entry) {
        Value value{};
        JsonCodec<Value>::Read(entry.value(), value, ctx);
        out[entry.key()] = value;
    }
    return true;
}

MaterialPtr Parse(std::string_view name, const std::string& text) {
    Json root = ParseJson(text);
    if (root.is_discarded() || !root.is_object() || !root.contains("material") || !root["material"].is_object())
        return nullptr;
    return Material::FromJson(root["material"], name);
}

template <class Value>
Value Get(const std::map<std::string, Value, std::less<>>& map, std::string_view key) {
    auto it = map.find(key);
    return it == map.end() ? Value{} : it->second;
}

}  // namespace

MaterialPtr Material::Load(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const std::string path = std::string(Folder) + "/" + std::string(name);
    std::optional<std::string> text = Resources::LoadText(path);
    MaterialPtr made = text ? Parse(name, *text) : nullptr;
    if (!made) {
        Log::Error(text ? "material is malformed: " + path : "material not found: " + path);
        return nullptr;
    }
    cache.emplace(std::string(name), made);
    return made;
}

void Material::ClearCache() { Cache().clear(); }

MaterialPtr Material::FromJson(const Json& node, std::string_view name) {
    if (!node.is_object()) return nullptr;
    auto made = std::make_shared<Material>();
    made->name = std::string(name);
    if (auto given = node.find("name"); given != node.end() && given->is_string()) made->name = *given;
    if (auto shader = node.find("shader"); shader != node.end() && shader->is_string()) made->shader = *shader;
    if (auto queue = node.find("renderQueue"); queue != node.end()) {
        if (!queue->is_number_integer()) return nullptr;
        made->renderQueue = queue->get<int>();
    }
    LoadContext ctx("material " + made->name);
    if (!ReadMap(node, "floats", made->floats, ctx) || !ReadMap(node, "colors", made->colors, ctx) ||
        !ReadMap(node, "vectors", made->vectors, ctx) || !ReadMap(node, "textures", made->textures, ctx))
        return nullptr;
    return made;
}

namespace {

// Sets a property, making its key only the first time (a frame that rewrites a property
// allocates nothing).
template <class Map, class Value>
void SetProperty(Map& map, std::string_view property, Value&& value) {
    auto it = map.find(property);
    if (it != map.end()) it->second = std::forward<Value>(value);
    else map.emplace(std::string(property), std::forward<Value>(value));
}

}  // namespace

bool Material::RebindShader() {
    if (shader.empty()) return false;
    ++shaderBinds_;
    return true;
}

bool Material::HasProperty(std::string_view property) const {
    return floats.contains(property) || colors.contains(property) || vectors.contains(property) ||
           textures.contains(property);
}
float Material::GetFloat(std::string_view property) const { return Get(floats, property); }
void Material::SetFloat(std::string_view property, float value) { SetProperty(floats, property, value); }
Color Material::GetColor(std::string_view property) const {
    auto it = colors.find(property);
    return it == colors.end() ? Color::black() : it->second;
}
void Material::SetColor(std::string_view property, Color value) { SetProperty(colors, property, value); }
Vector4 Material::GetVector(std::string_view property) const { return Get(vectors, property); }
void Material::SetVector(std::string_view property, Vector4 value) { SetProperty(vectors, property, value); }
std::string Material::GetTexture(std::string_view property) const { return Get(textures, property); }
void Material::SetTexture(std::string_view property, std::string_view texture) {
    auto it = textures.find(property);
    if (it != textures.end()) it->second.assign(texture);
    else textures.emplace(std::string(property), std::string(texture));
}

void JsonCodec<MaterialPtr>::Read(const Json& j, MaterialPtr& v, LoadContext& ctx) {
    if (j.is_null()) {
        v = nullptr;
    } else if (j.is_string()) {
        v = Material::Load(j.get<std::string>());
        if (!v) ctx.Error("no material \"" + j.get<std::string>() + "\"");
    } else if (j.is_object()) {
        v = Material::FromJson(j, "");
        if (!v) ctx.Error("malformed material");
    } else {
        ctx.Error("expected a material name or object");
    }
}

Json JsonCodec<MaterialPtr>::Write(const MaterialPtr& v, SaveContext&) { return v ? Json(v->name) : Json(nullptr); }

}  // namespace engine
