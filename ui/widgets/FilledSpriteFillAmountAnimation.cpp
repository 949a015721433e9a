/*
 * Looks its sprite up once in Awake and writes to it in Update; an unfilled sprite on the object
 * itself leaves Update idle, even with a filled child.
 */
#include "ui/widgets/FilledSpriteFillAmountAnimation.h"

#include "platform/engine/GameObject.h"

void FilledSpriteFillAmountAnimation::Awake() {
    widgets::Sprite* sprite = GetComponent<widgets::Sprite>();
    if (!sprite) sprite = GetComponentInChildren<widgets::Sprite>(true);
    if (sprite && sprite->imageType != widgets::ImageWidget::Type::Filled) sprite = nullptr;
    m_filledSprite = sprite;
}

void FilledSpriteFillAmountAnimation::Update() {
    if (widgets::Sprite* s = m_filledSprite.get()) s->SetFillAmount(fillAmount);
}
