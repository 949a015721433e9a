/*
 * Runs the splash as a coroutine that swaps the logos for the message after LogoTime. The
 * coroutine ends there; the change of scene comes separately through OnTweenFinish.
 */
#include "flow/SplashPanel.h"

#include "core/helpers/GameObjectUtility.h"
#include "flow/GameLanguage.h"
#include "platform/engine/SceneManager.h"

void SplashPanel::Start() { StartCoroutine(StartUp()); }

engine::Routine SplashPanel::StartUp() {
    // Applied first, so the language is set before the message appears.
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
