#include "ui/widgets/WidgetColorAnimation.h"

