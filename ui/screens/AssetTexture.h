#pragma once
#include <string>

#include "content/versions/ResourceManager.h"

namespace engine {
class GameObject;
}
namespace widgets {
class Texture;
}

// A picture asked for from the content: the placeholder shows until a texture arrives, then
// the texture widget shows it and the placeholder goes. Any other answer keeps the placeholder.
struct AssetTexture {
    using Getter = void (*)(const std::string&, const ResourceManager::RequestCallback&);

    static void Request(Getter get, const std::string& name, widgets::Texture* texture, engine::GameObject* placeholder);
};
