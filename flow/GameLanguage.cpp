/*
 * Asks the device language anew on each call and hands LocalizationManager "ko" or "en", keeping
 * no state.
 */
#include "flow/GameLanguage.h"

#include "platform/engine/Application.h"
#include "platform/localization/LocalizationManager.h"

std::string GameLanguage::SystemLanguageCode() {
    return engine::Application::systemLanguage() == engine::SystemLanguage::Korean ? "ko" : "en";
}

void GameLanguage::ApplySystemLanguage() { LocalizationManager::SetCurrentLanguage(SystemLanguageCode()); }
