#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/JsonFwd.h"

namespace engine {

// An object tree stored as a built-in resource ("data/resources/<path>.json"): the template
// that Instantiate copies. Loaded once per path and kept for the run.
class Template {
public:
    Template(std::string path, Json tree);
    ~Template();

    // The template at this resource path, or nullptr (with a logged error) when it is missing
    // or is not a valid object tree.
    static std::shared_ptr<const Template> Load(std::string_view path);
    // The template of that path already loaded, else one made of the object tree read from its
    // file (kept as Load keeps it), so a file read elsewhere is not read and parsed again.
    static std::shared_ptr<const Template> Keep(std::string_view path, Json tree);
    static void ClearCache();

    const std::string& path() const { return path_; }
    const Json& tree() const { return *tree_; }

private:
    std::string path_;
    std::unique_ptr<const Json> tree_;  // held apart, so that the header needs no JSON library
};

}  // namespace engine

#include "platform/engine/AssetRef.h"

namespace engine {

template <>
struct AssetTraits<Template> {
    static constexpr std::string_view kind = "template";
    static std::shared_ptr<const Template> Load(std::string_view path) { return Template::Load(path); }
    static const std::string& NameOf(const Template& t) { return t.path(); }
};

// A field that names a template (a prefab) by its resource path, loaded on first use.
using TemplateRef = AssetRef<Template>;

}  // namespace engine
