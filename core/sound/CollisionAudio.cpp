/*
 * Checks the tag of the other collider's object on each collision start; a missing collider or
 * another tag plays nothing.
 */
#include "core/sound/CollisionAudio.h"

#include "core/sound/AudioManager.h"
#include "platform/engine/GameObject.h"

void CollisionAudio::OnCollisionEnter(const engine::Collision& collision) {
    engine::Collider* other = collision.collider.get();
    if (other && other->gameObject().CompareTag(checktag))
        AudioManager::Instance().PlayAudioClip(audioClip, AudioType::Effect);
}
