/*
 * Finds the widget once in Awake and writes the color field to it on each Update, so a color set
 * on the widget elsewhere lasts only until the next Update.
 */
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Widget.h"

// Copies `color` (driven by an animation clip) into its object's widget every frame.
class WidgetColorAnimation : public engine::Behaviour {
public:
    engine::Color color{1, 1, 1, 1};

    template <class Self = WidgetColorAnimation>
    static constexpr auto Fields() { return engine::FieldList(engine::F("color", &Self::color)); }

    void Awake() override { m_widget = GetComponent<widgets::Widget>(); }
    void Update() override {
        // Without a widget this does nothing.
        if (widgets::Widget* w = m_widget.get()) w->color = color;
    }

private:
    engine::Ref<widgets::Widget> m_widget;
};
