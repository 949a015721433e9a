#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/EnumCodec.h"
#include "platform/widgets/Texture.h"

// Scrolls the texture coordinates of the texture widget on its object: every frame x (and or
// y) grows by the frame time x m_Speed, snapping to 0 past 1 and to 1 below 0. It starts over
// from the rectangle taken at wake-up each time it is enabled. The frame step is fixed, so the
// smoothed frame time is the frame time.
class FlowTexture : public engine::Behaviour {
public:
    enum class FlowTextureType { XMove = 0, YMove = 1, XYMove = 2 };

    float m_Speed = 1.0f;
    FlowTextureType m_MoveType = FlowTextureType::XMove;

    template <class Self = FlowTexture>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("m_Speed", &Self::m_Speed), engine::F("m_MoveType", &Self::m_MoveType));
    }

    engine::Routine FlowTextureCoroutine();

    void Awake() override;
    void OnEnable() override;

private:
    engine::Rect m_OriRect{0, 0, 1, 1};
    engine::Rect m_FlowRect{0, 0, 1, 1};
    engine::Ref<widgets::Texture> m_Texture;
};

WIDGETS_ENUM_CODEC(FlowTexture::FlowTextureType, "XMove", "YMove", "XYMove");
