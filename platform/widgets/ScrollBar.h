#pragma once
#include "platform/widgets/ProgressBar.h"

namespace widgets {

// The bar of a scroll view: its value is the scrolled share (0..1) and barSize the share of
// the content the window shows (0..1), which sizes the thumb.
class ScrollBar : public ProgressBar {
public:
    float barSize = 1.0f;

    template <class Self = ScrollBar>
    static constexpr auto Fields() {
        return engine::FieldList(ProgressBar::Fields<Self>(), engine::F("barSize", &Self::barSize));
    }

    void SetBarSize(float size);
};

}  // namespace widgets
