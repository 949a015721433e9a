/*
 * Starts a resource load and, in its callback, parses the bytes and shares the tree through
 * Template::Keep.
 */
#include "platform/engine/TemplateRequest.h"

#include "platform/engine/Json.h"
#include "platform/engine/JsonParser.h"
#include "platform/engine/Resources.h"

namespace engine {

std::shared_ptr<TemplateRequest> TemplateRequest::LoadAsync(std::string_view path) {
    auto request = std::make_shared<TemplateRequest>();
    request->path_ = std::string(path);
    // The callback holds the request weakly, so a pending load does not keep an abandoned request
    // alive.
    std::weak_ptr<TemplateRequest> weak = request;
    Resources::LoadAsync(path, [weak](std::optional<std::vector<uint8_t>> bytes) {
        std::shared_ptr<TemplateRequest> self = weak.lock();
        if (!self) return;
        // Set before the failure exits, so a missing resource also finishes the request, with an
        // empty asset.
        self->done_ = true;
        if (!bytes) return;
        Json tree = ParseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        bool isTree = tree.is_object() && (tree.contains("components") || tree.contains("children") ||
                                           tree.contains("template") || tree.contains("name"));
        if (isTree) self->asset_ = Template::Keep(self->path_, std::move(tree));
    });
    return request;
}

}  // namespace engine
