#include "ui/widgets/UIButtonReclickDefence.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(UIButtonReclickDefence, engine::Behaviour);
