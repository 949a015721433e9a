/*
 * Hands an arrival to the stored callback, if there is one.
 */
#include "simulation/CatAIPath.h"

void CatAIPath::OnTargetReached() {
    OnArrive arrived = std::move(onArrive);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    onArrive = nullptr;
    if (arrived) arrived();
}
