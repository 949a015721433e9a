/*
 * Plays audioClip as an effect when a collision's other object carries checktag; a collision
 * without a live collider is ignored.
 */
#include "core/CollisionAudio.h"

#include "core/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(CollisionAudio, engine::Behaviour);

void CollisionAudio::OnCollisionEnter(const engine::Collision& collision) {
    engine::Collider* other = collision.collider.get();
    if (other && other->gameObject().CompareTag(checktag))
        AudioManager::Instance().PlayAudioClip(audioClip, AudioType::Effect);
}
