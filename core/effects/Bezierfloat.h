/*
 * Stores three numbers and blends them by rate, keeping the last blend in m_Result; rate 0.5 over
 * 0, 10, 20 gives 5 + 5 = 10.
 */
#pragma once

// A quadratic curve of one number.
class Bezierfloat {
public:
    float m_Start = 0, m_Ctrl = 0, m_End = 0, m_Result = 0;

    void Set(float start, float ctrl, float end) {
        m_Start = start;
        m_Ctrl = ctrl;
        m_End = end;
    }
    float GetResult(float fRate) {
        const float u = 1.0f - fRate;
        m_Result = fRate * fRate * m_End + (u * u * m_Start + u * (2.0f * m_Ctrl) * fRate);
        return m_Result;
    }
};
