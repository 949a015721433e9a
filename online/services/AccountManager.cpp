#include "online/services/AccountManager.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(AccountManager, engine::Behaviour);
