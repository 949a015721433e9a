/*
 * Shows the logo objects for LogoTime seconds, then swaps them for the message object. The
 * coroutine ends there: loading the "Main" scene is left to OnTweenFinish, so something has to
 * call that for the game to go on.
 */
#include "core/flow/SplashPanel.h"

#include "core/GameObjectUtility.h"
#include "core/flow/GameLanguage.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(SplashPanel, engine::Behaviour);

void SplashPanel::Start() { StartCoroutine(StartUp()); }

engine::Routine SplashPanel::StartUp() {
    GameLanguage::ApplySystemLanguage();
    GameObjectUtility::SafeSetActive(_CI, true);
    GameObjectUtility::SafeSetActive(_teamLogo, true);
    GameObjectUtility::SafeSetActive(_meessage, false);
    co_await engine::WaitForSeconds(LogoTime);
    GameObjectUtility::SafeSetActive(_CI, false);
    GameObjectUtility::SafeSetActive(_teamLogo, false);
    GameObjectUtility::SafeSetActive(_meessage, true);
}

void SplashPanel::OnTweenFinish() { engine::SceneManager::LoadScene("Main"); }
