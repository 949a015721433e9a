#include "simulation/GameConfigManager.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(GameConfigManager, MonoSingleton<GameConfigManager>);
