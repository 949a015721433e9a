/*
 * OnAwake indexes the language sets by name and subscribes the handler, which stores the new
 * language first and then re-fonts the registered labels that are still alive. Both the handler
 * and AddLabel resolve fonts through GetFontData, which gives null only when defaultData has no
 * choices.
 */
#include "ui/widgets/FontManager.h"

#include "platform/localization/LocalizationManager.h"

const FontManager::FontData* FontManager::LanguageData::GetFontData(int index) const {
    if (index < 0 || listFontData.empty()) return nullptr;
    return static_cast<size_t>(index) < listFontData.size() ? &listFontData[static_cast<size_t>(index)] : &listFontData.front();
}

void FontManager::OnAwake() {
    // The first entry wins when a language is listed twice. The stored positions hold only while
    // listLanguageData keeps its order.
    for (size_t i = 0; i < listLanguageData.size(); ++i) m_dicData.try_emplace(listLanguageData[i].language, i);
    LocalizationManager::OnLocalizeEvent().Add([this] { OnChangeFontData(); }, this);
}

void FontManager::OnDestroy() { LocalizationManager::OnLocalizeEvent().RemoveOwner(this); }

const FontManager::FontData* FontManager::GetFontData(int index) const {
    const LanguageData* set = &defaultData;
    if (auto it = m_dicData.find(m_currentLanguage); it != m_dicData.end()) set = &listLanguageData[it->second];
    // With three choices, index 3 leads to the first choice of defaultData, whereas
    // LanguageData::GetFontData(3) stays with the language's own first choice.
    if (index < 0 || static_cast<size_t>(index) >= set->listFontData.size()) {
        set = &defaultData;
        index = 0;
    }
    return set->listFontData.empty() ? nullptr : &set->listFontData[static_cast<size_t>(index)];
}

void FontManager::AddLabel(widgets::Label* label) {
    if (!engine::IsAlive(label)) return;
    for (const auto& known : m_listLable)
        if (known.get() == label) return;
    m_listLable.emplace_back(label);
    label->ChangeFontData(GetFontData(label->GetLanguageIndex(m_currentLanguage)));
}

void FontManager::OnChangeFontData() {
    m_currentLanguage = LocalizationManager::CurrentLanguage();
    for (const auto& ref : m_listLable)
        if (widgets::Label* label = ref.get()) label->ChangeFontData(GetFontData(label->GetLanguageIndex(m_currentLanguage)));
}
