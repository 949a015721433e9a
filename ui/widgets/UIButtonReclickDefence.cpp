#include "ui/widgets/UIButtonReclickDefence.h"

