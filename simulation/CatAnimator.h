#pragma once

class CatModel;

// A cat's sprite-sheet animation: a UV window moved over its textures, four animations of four
// frames at five frames per second. An idle staff cat dozes off after 1.6 s unless told not to.
class CatAnimator {
public:
    enum class AniType { Idle = 0, Move = 1, Sleep = 2, Cooking = 3 };

    static constexpr float _idleMaxTime = 1.6f;
    // The sheet's layout and pace, the same for every cat (so a frame's step divides nothing).
    static constexpr int _maxFrameCount = 4;
    static constexpr int _rowMaxAniCount = 1;
    static constexpr int _frameRate = 5;
    static constexpr float _spriteWidthSize = 0.25f;
    static constexpr float _spriteHeightSize = 0.25f;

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
    // Every cat steps its animation every frame: inline, with the dozing off out of line.
    void Update(float deltaTime) {
        if (_idleTime < _idleMaxTime) _idleTime += deltaTime;
        else if (!_is_customer && _aniType == AniType::Idle) DozeOff();
        _currentTime += deltaTime;
        constexpr float frameTime = 1.0f / static_cast<float>(_frameRate);
        if (_currentTime >= frameTime) {
            ++_currentFrame;
            _currentTime -= frameTime;
        }
        if (_currentFrame > _maxFrameCount) _currentFrame = 1;
        SetFrame(static_cast<float>(_currentFrame));
    }

private:
    void ShowFrame(float frame);
    // An idle staff cat past its idle time: asleep unless told not to (and the tutorial told).
    void DozeOff();

    // The window last set, so that an unchanged frame writes nothing.
    float _shownFrame = -1;
    AniType _shownType = AniType::Idle;
};
