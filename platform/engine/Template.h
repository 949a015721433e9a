#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Json.h"

namespace engine {

// An object tree stored as a built-in resource ("data/resources/<path>.json"): the template
// that Instantiate copies. Loaded once per path and kept for the run.
class Template {
public:
    Template(std::string path, Json tree) : path_(std::move(path)), tree_(std::move(tree)) {}

    // The template at this resource path, or nullptr (with a logged error) when it is missing
    // or is not a valid object tree.
    static std::shared_ptr<const Template> Load(std::string_view path);
    static void ClearCache();

    const std::string& path() const { return path_; }
    const Json& tree() const { return tree_; }

private:
    std::string path_;
    Json tree_;
};

// A field that names a template (a prefab), loaded on first use.
struct TemplateRef {
    std::string path;
    std::shared_ptr<const Template> Get() const { return path.empty() ? nullptr : Template::Load(path); }
    explicit operator bool() const { return !path.empty(); }
};

}  // namespace engine

#include "platform/engine/JsonCodec.h"

namespace engine {
template <>
struct JsonCodec<TemplateRef> {
    static void Read(const Json& j, TemplateRef& v, LoadContext& ctx) {
        if (j.is_null()) v.path.clear();
        else if (j.is_string()) v.path = j.get<std::string>();
        else ctx.Error("expected a template path");
    }
    static Json Write(const TemplateRef& v, SaveContext&) { return v.path.empty() ? Json(nullptr) : Json(v.path); }
};
}  // namespace engine
