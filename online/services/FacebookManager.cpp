/*
 * Starts the social SDK, reports activations and ties game time to whether the SDK covers the
 * game.
 */
#include "online/services/FacebookManager.h"

#include "core/helpers/TimeHelper.h"
#include "platform/engine/Ref.h"
#include "platform/sdk/SocialSdk.h"

bool FacebookManager::Init(InitCompleteDelegate initCompleteDelegate) {
    if (sdk::SocialSdk::IsInitialized()) {
        sdk::SocialSdk::ActivateApp();
        return true;
    }
    // Stored before the SDK's Init, so it is in place even if the SDK calls back at once.
    m_initCompleteDelegate = std::move(initCompleteDelegate);
    engine::Ref<FacebookManager> self = this;
    sdk::SocialSdk::Init(
        [self] {
            if (self) self->InitCallback();
        },
        OnHideUnity);
    return sdk::SocialSdk::IsInitialized();
}

void FacebookManager::InitCallback() {
    sdk::SocialSdk::ActivateApp();
    // Moved to a local first, so the callback may call Init again without replacing the function
    // being run.
    if (auto done = std::move(m_initCompleteDelegate)) done();
}

void FacebookManager::OnHideUnity(bool isGameShown) {
    if (isGameShown)
        TimeHelper::Resume();
    else
        TimeHelper::Pause();
}
