#include "ui/widgets/WidgetColorAnimation.h"

#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(WidgetColorAnimation, engine::Behaviour);
