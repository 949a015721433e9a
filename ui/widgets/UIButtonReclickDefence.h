#pragma once
#include "platform/engine/Behaviour.h"

// A marker that templates put on buttons; it has no behaviour of its own.
class UIButtonReclickDefence : public engine::Behaviour {};
