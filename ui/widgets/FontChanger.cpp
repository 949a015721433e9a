/*
 * Start caches the label and completes its index table before the first font lookup, then
 * subscribes the same lookup to language changes. OnDestroy has to unsubscribe because the handler
 * captures this.
 */
#include "ui/widgets/FontChanger.h"

#include "platform/localization/LocalizationManager.h"
#include "ui/widgets/FontManager.h"

void FontChanger::Start() {
    Refresh();
    OnChangeFontData();
    LocalizationManager::OnLocalizeEvent().Add([this] { OnChangeFontData(); }, this);
}

void FontChanger::OnDestroy() { LocalizationManager::OnLocalizeEvent().RemoveOwner(this); }

void FontChanger::Refresh() {
    if (!m_label) m_label = GetComponent<widgets::Label>();
    widgets::Label* label = m_label.get();
    if (!label) return;
    const auto& sets = FontManager::Instance().listLanguageData;
    if (label->dicFontIndex.size() == sets.size()) return;
    // try_emplace leaves an index already chosen for a language as it is.
    for (const FontManager::LanguageData& set : sets) label->dicFontIndex.try_emplace(set.language, 0);
}

void FontChanger::OnChangeFontData() {
    widgets::Label* label = m_label.get();
    if (!label) return;
    const int index = label->GetLanguageIndex(LocalizationManager::CurrentLanguage());
    // The index belongs to the package's current language, while the font set is that of the
    // language FontManager last stored.
    label->ChangeFontData(FontManager::Instance().GetFontData(index));
}

std::map<std::string, int, std::less<>>* FontChanger::DicFontIndex() {
    widgets::Label* label = m_label.get();
    return label ? &label->dicFontIndex : nullptr;
}
