#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/JsonCodecFwd.h"
#include "platform/engine/Vector4.h"

namespace engine {

class Material;
// Materials are shared: every renderer holding the same pointer sees a change to it.
using MaterialPtr = std::shared_ptr<Material>;

// A shader name with named properties: floats, colours, vectors and texture names. Headless,
// a material is its property values. A property name is turned once into a small id
// (`PropertyId`, the same id for the same name all run long); a caller that sets a value every
// frame keeps the id and sets through it, with no name looked up. Built-in materials are resources
// "data/resources/Materials/<name>.json" holding {"material": {"shader": ..., "floats": {...},
// "colors": {...}, "vectors": {...}, "textures": {...}}}; colours and vectors are arrays.
class Material {
public:
    static constexpr const char* Folder = "Materials";
    // The length of texture name a texture slot holds without growing.
    static constexpr std::size_t TextureNameRoom = 31;

    // An interned property name (the empty name is id 0).
    struct Property {
        std::uint32_t index = 0;
        bool operator==(const Property&) const = default;
    };

    std::string name;
    std::string shader;
    std::map<std::string, std::string, std::less<>> textures;
    // The draw order of what it draws; -1 keeps its shader's own.
    int renderQueue = -1;

    // The built-in material "Materials/<name>" (one shared object per run), or nothing with a
    // logged error when it is missing or malformed.
    static MaterialPtr Load(std::string_view name);
    static void ClearCache();
    // A material written in place: the same keys as an asset's "material" object, plus "name"
    // and "renderQueue"; nothing when it is malformed.
    static MaterialPtr FromJson(const Json& node, std::string_view name);

    // Binds it again to the shader of its name (headless, a shader is its name: this counts the
    // binds). False, and nothing bound, without a shader.
    bool RebindShader();
    int shaderBinds() const { return shaderBinds_; }

    // The id of a property name, made on its first use.
    static Property PropertyId(std::string_view property);
    // The id of a name already in use, or nothing (a read of a name never set makes no id).
    static std::optional<Property> FindPropertyId(std::string_view property);

    bool HasProperty(std::string_view property) const;
    // A property never set answers 0, black, zero or "".
    float GetFloat(Property property) const;
    void SetFloat(Property property, float value);
    Color GetColor(Property property) const;
    void SetColor(Property property, Color value);
    Vector4 GetVector(Property property) const;
    void SetVector(Property property, Vector4 value);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    Vector4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, Vector4 value);
    std::string GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::string_view texture);

private:
    // A material holds a few values of each kind: a short list searched by id.
    template <class Value>
    struct Values {
        std::vector<std::pair<Property, Value>> entries;
        const Value* Find(Property property) const;
        void Set(Property property, Value value);
        // A property's first value, out of Set's way: rewriting one every frame stays a short loop.
        [[gnu::noinline]] void Add(Property property, Value value);
    };

    Values<float> floats_;
    Values<Color> colors_;
    Values<Vector4> vectors_;
    int shaderBinds_ = 0;
};

// A material field is written as the built-in material's name, a material written in place (an
// object, see FromJson), or null for none.
template <>
struct JsonCodec<MaterialPtr> {
    static void Read(const Json& j, MaterialPtr& v, LoadContext& ctx);
    static Json Write(const MaterialPtr& v, SaveContext&);
};

}  // namespace engine
