#include "content/versions/AssetBundleEtcData.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(YARQAssets::AssetBundleEtcData, engine::Behaviour);
WHISK_COMPONENT(YARQAssets::AssetBundleAttachedData, engine::Behaviour);
WHISK_COMPONENT(YARQAssets::AssetBundleNamedStringData, engine::Behaviour);
WHISK_COMPONENT(YARQAssets::AssetBundleStringData, engine::Behaviour);
