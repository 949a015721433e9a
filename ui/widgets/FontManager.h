#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/FontData.h"
#include "platform/widgets/Label.h"

// Per-language fonts: for each language a list of font choices (a font and a size factor);
// labels that follow the language (FontChanger) take their choice's font and scaled size on
// every language change. The sets are configuration of the scene object
// (data/resources/Managers/FontManager.json); language names are those the localisation
// package reports as its current language.
class FontManager : public MonoSingleton<FontManager> {
public:
    using FontData = widgets::FontData;

    struct LanguageData {
        std::string language;
        std::vector<FontData> listFontData;

        // Nothing for a negative index or an empty list; the first choice for an index beyond
        // the list.
        const FontData* GetFontData(int index) const;

        template <class Self = LanguageData>
        static constexpr auto Fields() {
            return engine::FieldList(engine::F("language", &Self::language),
                                     engine::F("listFontData", &Self::listFontData));
        }
    };

    std::vector<LanguageData> listLanguageData;
    // The set used when the language has none.
    LanguageData defaultData;

    template <class Self = FontManager>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("listLanguageData", &Self::listLanguageData),
                                 engine::F("defaultData", &Self::defaultData));
    }

    // The choice at `index` in the set of the language last announced (the default set before
    // any announcement, for a language without a set, and for an index outside the set, then
    // its first choice); nothing without a usable choice.
    const FontData* GetFontData(int index) const;
    // Registers a label (once) and gives it its font at once.
    void AddLabel(widgets::Label* label);
    // The language-changed handler: takes the package's current language and re-fonts every
    // registered label.
    void OnChangeFontData();
    const std::string& currentLanguage() const { return m_currentLanguage; }

    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    std::map<std::string, size_t, std::less<>> m_dicData;  // language -> index in listLanguageData
    std::string m_currentLanguage;
    std::vector<engine::Ref<widgets::Label>> m_listLable;
};
