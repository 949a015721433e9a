/*
 * Shows a cat's current animation frame by moving the model's UV window. SetAniType only records
 * the choice; the next Update makes it visible through SetFrame.
 */
#include "simulation/CatAnimator.h"

#include "platform/engine/Vector2.h"
#include "simulation/CatModel.h"
#include "simulation/TutorialManager.h"

CatAnimator::CatAnimator(CatModel* catModel, bool is_customer) : _catModel(catModel), _is_customer(is_customer) {
    SetFrame(1);
}

void CatAnimator::ShowFrame(float frame) {
    _shownFrame = frame;
    _shownType = _aniType;
    const int a = static_cast<int>(_aniType);
    const float w = _spriteWidthSize, h = _spriteHeightSize;
    // Frames count from 1 and rows run down from the top: Sleep (2) at frame 3 gives U 0.5 to 0.75
    // and V 0.25 to 0.5.
    const float startU = (frame - 1) * w + w * static_cast<float>(a % _rowMaxAniCount) * static_cast<float>(_maxFrameCount);
    const float endV = 1 - h * static_cast<float>(a / _rowMaxAniCount);
    if (_catModel) _catModel->SetUV(engine::Vector2{startU, endV - h}, engine::Vector2{startU + w, endV});
}

void CatAnimator::SetAniType(AniType aniType, bool dontsleep) {
    _aniType = aniType;
    _dontSleep = dontsleep;
    // Setting Idle again restarts a staff cat's wait before it dozes off.
    if (aniType == AniType::Idle && !_is_customer) _idleTime = 0;
}

void CatAnimator::SetLeft(bool value) {
    if (_catModel) _catModel->SetLeft(value);
}

void CatAnimator::DozeOff() {
    // A cat kept awake stays Idle, so Update calls this again each frame.
    if (!_dontSleep) _aniType = AniType::Sleep;
    TutorialManager& tutorial = TutorialManager::Instance();
    if (tutorial.GetTutorialStep() == static_cast<int>(TutorialManager::eTutorialStep::eFirstOrder))
        tutorial.SetTutorialStep(TutorialManager::eTutorialStep::eMasterIdle, 0);
}
