#pragma once

class CatModel;

// A cat's sprite-sheet animation: a UV window moved over its textures, four animations of four
// frames at five frames per second. An idle staff cat dozes off after 1.6 s unless told not to.
class CatAnimator {
public:
    enum class AniType { Idle = 0, Move = 1, Sleep = 2, Cooking = 3 };

    static constexpr float _idleMaxTime = 1.6f;

    int _maxFrameCount = 4;
    int _rowMaxAniCount = 1;
    int _frameRate = 5;
    float _spriteWidthSize = 0.25f;
    float _spriteHeightSize = 0.25f;
    AniType _aniType = AniType::Idle;
    CatModel* _catModel = nullptr;
    bool _dontSleep = false;
    bool _is_customer = false;
    float _idleTime = 0;
    float _currentTime = 0;
    int _currentFrame = 1;

    CatAnimator(CatModel* catModel, bool is_customer);

    void SetFrame(float frame) {
        if (frame != _shownFrame || _aniType != _shownType) ShowFrame(frame);
    }
    void SetAniType(AniType aniType, bool dontsleep);
    void SetLeft(bool value);
    void Update(float deltaTime);

private:
    void ShowFrame(float frame);

    // The window last set, so that an unchanged frame writes nothing.
    float _shownFrame = -1;
    AniType _shownType = AniType::Idle;
};
