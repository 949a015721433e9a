/*
 * Sets the badge from the first value alone; an empty list leaves badge and label as they were.
 */
#include "ui/widgets/UINewObjectToggle.h"

#include <string>

#include "core/helpers/GameObjectUtility.h"

void UINewObjectToggle::SetData(const std::vector<int64_t>& arg) {
    if (arg.empty()) return;
    const int64_t n = arg.front();
    GameObjectUtility::SafeSetActive(m_objNew, n > 0);
    GameObjectUtility::SafeText(m_labelNewCount.get(), std::to_string(n));
}
