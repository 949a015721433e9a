#pragma once

// The icon an actor's bubble shows for a while (tired, resting, happy, ...), and for how long.
class Emotion {
public:
    enum class eType {
        eNone = 0,
        eTired = 1,
        eRest = 2,
        eAngry = 3,
        eHappy = 4,
        eBoard = 5,
        eDisappoint = 6,
        eRefresh = 7,
    };

    eType iconType = eType::eNone;
    float time = 1.0f;  // seconds the icon still shows

    void Set(eType type, float seconds) {
        iconType = type;
        time = seconds;
    }
    // Counts the time down by a frame (a negative time becomes 0) and returns what is left.
    float GetTime(float deltaTime) {
        time = time >= 0.0f ? time - deltaTime : 0.0f;
        return time;
    }
};
