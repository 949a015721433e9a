#pragma once
#include "platform/engine/Vector3.h"

// A quadratic curve, or a straight line when m_IsCurve is off.
class Bezier3 {
public:
    engine::Vector3 m_vStart, m_vCtrl, m_vEnd;
    bool m_IsCurve = true;
    engine::Vector3 m_vResult;

    // A straight line.
    void Set(engine::Vector3 vStart, engine::Vector3 vEnd) { Set(vStart, engine::Vector3::zero(), vEnd, false); }
    void Set(engine::Vector3 vStart, engine::Vector3 vCtrl, engine::Vector3 vEnd, bool isCurve) {
        m_vStart = vStart;
        m_vCtrl = vCtrl;
        m_vEnd = vEnd;
        m_IsCurve = isCurve;
    }
    engine::Vector3 GetVec3(float fRate) {
        if (!m_IsCurve) {
            BezierCurve(fRate);
            return m_vResult;
        }
        const float u = 1.0f - fRate;
        m_vResult = fRate * fRate * m_vEnd + (u * u * m_vStart + u * (2.0f * m_vCtrl) * fRate);
        return m_vResult;
    }
    // The straight-line point, whatever m_IsCurve says.
    void BezierCurve(float t) { m_vResult = m_vStart * (1.0f - t) + m_vEnd * t; }
};
