#pragma once
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

// A quadratic curve in the plane.
class Bezier2 {
public:
    engine::Vector2 m_vStart, m_vCtrl, m_vEnd, m_vResult;

    void Set(engine::Vector2 start, engine::Vector2 ctrl, engine::Vector2 end) {
        m_vStart = start;
        m_vCtrl = ctrl;
        m_vEnd = end;
    }
    // The point as (x, y, 0).
    engine::Vector3 GetVec2(float fRate) {
        const float u = 1.0f - fRate;
        m_vResult = fRate * fRate * m_vEnd + (u * u * m_vStart + u * (2.0f * m_vCtrl) * fRate);
        return m_vResult;
    }
};
