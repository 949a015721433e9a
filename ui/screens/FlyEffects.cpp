#include "ui/screens/FlyEffects.h"

void FlyEffects::Hold(const engine::Object*) {}
void FlyEffects::Release(const engine::Object*) {}
