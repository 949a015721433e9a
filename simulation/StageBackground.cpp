#include "simulation/StageBackground.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(StageBackground, engine::Behaviour);
