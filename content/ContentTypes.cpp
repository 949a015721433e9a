#include "content/ContentTypes.h"

#include "content/bundles/AssetManager.h"
#include "content/versions/LocalVersionChecker.h"
#include "content/versions/VersionManager.h"
#include "platform/engine/TypeRegistration.h"

void RegisterContentTypes() {
    engine::TypeRegistry::Register<YARQAssets::AssetManager, engine::Behaviour>("AssetManager");
    engine::TypeRegistry::Register<LocalVersionChecker, engine::Behaviour>("LocalVersionChecker");
    engine::TypeRegistry::Register<VersionManager, engine::Behaviour>("VersionManager");
}
