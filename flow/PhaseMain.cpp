/*
 * Prepares the main state on entry and chooses its opening by the stored NewStageKey flag. At 1
 * the camp invitation is played, and Update polls it each frame until it is no longer active, then
 * clears the flag and plays the main panel. At any other value, or with none stored, the main
 * panel is played at once and stepping is off.
 */
#include "flow/PhaseMain.h"

#include "core/helpers/GameObjectUtility.h"
#include "platform/engine/Clock.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "simulation/CameraManager.h"
#include "simulation/TutorialManager.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanelManager.h"
#include "ui/screens/PanelBuilding.h"
#include "ui/screens/PanelMain.h"
#include "ui/screens/PanelPopupNewCampInvitation.h"

void PhaseMain::OnEnter() {
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    // Seeded from the clock, mixed with the run seed: a fresh folder's clock always starts at
    // the same moment, and the run seed is what makes two seeded runs differ.
    const uint64_t ticks = static_cast<uint64_t>(engine::Clock::UtcNow().ticks());
    const uint32_t runSeed = static_cast<uint32_t>(engine::Random::RunSeed());
    // Only the low 32 bits of the ticks count: low bits 12 with run seed 10 give 12 ^ 10 = 6.
    engine::Random::InitState(static_cast<int32_t>(static_cast<uint32_t>(ticks & 0xffffffffu) ^ runSeed));
    TutorialManager::Instance().LoadTutorial();
    if (CameraManager* camera = CameraManager::Instance()) camera->ToggleGesture(true);
    PrefabManager& prefabs = PrefabManager::Instance();
    if (PanelBuilding* building = prefabs.Get<PanelBuilding>()) {
        building->InIt();
        UIPopupPanelManager::Play(building, UIPopupLevel::Bottom);
    }
    m_newStage = engine::PlayerPrefs::GetInt(NewStageKey, 0);
    SetStepping(m_newStage == 1);
    if (m_newStage == 1) {
        if (PanelPopupNewCampInvitation* invitation = prefabs.Get<PanelPopupNewCampInvitation>())
            UIPopupPanelManager::Play(invitation, UIPopupLevel::Bottom);
    } else {
        PlayMain();
    }
}

void PhaseMain::Update() {
    if (m_newStage != 1) {
        SetStepping(false);  // out of the frame walk until there is work again
        return;
    }
    if (GameObjectUtility::IsSafeActive(PrefabManager::Instance().Get<PanelPopupNewCampInvitation>())) return;
    m_newStage = 0;
    // Cleared only after the invitation has closed, so a game ended while it is open shows it
    // again on the next entry. With m_newStage now 0, the next Update turns stepping off.
    engine::PlayerPrefs::SetInt(NewStageKey, 0);
    PlayMain();
}

void PhaseMain::PlayMain() {
    if (PanelMain* main = PrefabManager::Instance().Get<PanelMain>()) UIPopupPanelManager::Play(main, UIPopupLevel::Bottom);
}

void PhaseMain::OnLeave() {
    // Undoes the gesture switch made on entry; the camera manager may be absent by then.
    if (CameraManager* camera = CameraManager::Instance()) camera->ToggleGesture(false);
}
