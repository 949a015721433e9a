#pragma once
#include <array>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/AnchoredRect.h"
#include "platform/widgets/Pivot.h"

namespace widgets {

class Panel;

// A rectangle drawn by its panel: a size in its object's units, a pivot, a colour and a depth
// (the drawing order within the panel; higher is drawn later, on top). A plain Widget draws
// nothing and serves as a container or a touch area.
class Widget : public AnchoredRect {
public:
    float width = 100.0f;
    float height = 100.0f;
    Pivot pivot = Pivot::Center;
    int depth = 0;
    engine::Color color = engine::Color::white();

    template <class Self = Widget>
    static constexpr auto Fields() {
        return engine::FieldList(AnchoredRect::Fields<Self>(), engine::F("width", &Self::width),
                                 engine::F("height", &Self::height), engine::F("pivot", &Self::pivot),
                                 engine::F("depth", &Self::depth), engine::F("color", &Self::color));
    }

    // The nearest panel on this object or above it (active or not), or nullptr.
    Panel* panel() const;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    // The alpha as drawn: this widget's times that of every panel above it.
    float finalAlpha() const;
    void SetDimensions(float w, float h);
    engine::Vector2 localSize() const { return {width, height}; }

    std::array<engine::Vector3, 4> localCorners() const final;

    // Counts the changes that need the widget drawn again (size, text, font); tests read it.
    int changeCount() const { return changeCount_; }
    void MarkAsChanged() { ++changeCount_; }

protected:
    void ApplyAnchoredEdges(float left, float bottom, float right, float top) override;

private:
    int changeCount_ = 0;
};

}  // namespace widgets
