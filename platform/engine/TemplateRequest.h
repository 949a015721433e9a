#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Template.h"

namespace engine {

// An asynchronous request for a template resource. It is done at the async step of a later
// frame (never inside LoadAsync); then `asset()` is the template, or nothing when the resource
// is missing or is not an object tree. Nothing is logged: the caller decides what a missing
// template means.
class TemplateRequest {
public:
    static std::shared_ptr<TemplateRequest> LoadAsync(std::string_view path);

    bool isDone() const { return done_; }
    const std::shared_ptr<const Template>& asset() const { return asset_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool done_ = false;
    std::shared_ptr<const Template> asset_;
};

}  // namespace engine
