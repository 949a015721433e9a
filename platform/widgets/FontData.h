#pragma once
#include <string>

#include "platform/engine/FieldsFwd.h"

namespace widgets {

// One font choice for a language: the font (a font resource name) and the factor applied to
// a label's designed size (1 keeps it).
struct FontData {
    float fontSize = 1.0f;
    std::string font;

    template <class Self = FontData>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("fontSize", &Self::fontSize), engine::F("font", &Self::font));
    }
};

}  // namespace widgets
