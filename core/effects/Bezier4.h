/*
 * Evaluates a cubic curve straight from its four stored points, keeping no cached result.
 */
#pragma once
#include "platform/engine/Vector3.h"

// A cubic curve through two control points.
class Bezier4 {
public:
    engine::Vector3 m_vStart, m_vCtrl1, m_vCtrl2, m_vEnd;

    void Set(engine::Vector3 vStart, engine::Vector3 vCtrl1, engine::Vector3 vCtrl2, engine::Vector3 vEnd) {
        m_vStart = vStart;
        m_vCtrl1 = vCtrl1;
        m_vCtrl2 = vCtrl2;
        m_vEnd = vEnd;
    }
    engine::Vector3 GetVec3(float t) const {
        const float u = 1.0f - t;
        // The weights sum to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
        return u * u * u * m_vStart + 3.0f * t * u * u * m_vCtrl1 + 3.0f * t * t * u * m_vCtrl2 + t * t * t * m_vEnd;
    }
};
