/*
 * Start runs one routine, which sets both volumes before it waits, so they already apply during
 * the eye-catch; a volume never stored counts as 1.
 */
#include "flow/EyeCatchPanel.h"

#include "core/sound/AudioManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"

void EyeCatchPanel::Start() { StartCoroutine(StartUp()); }

engine::Routine EyeCatchPanel::StartUp() {
    AudioManager::Instance().SetBGMVoulme(engine::PlayerPrefs::GetFloat(playerprefs_bgmvolume, 1));
    AudioManager::Instance().SetEffectVoulme(engine::PlayerPrefs::GetFloat(playerprefs_effectvolume, 1));
    co_await engine::WaitForSeconds(ShowTime);
    engine::SceneManager::LoadScene("Splash");
}
