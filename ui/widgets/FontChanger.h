#pragma once
#include <map>
#include <string>

#include "core/singletons/MonoBehaviourObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Label.h"

// On a label that follows the language: gives the label a font choice index for every
// language of the font manager (0 for those it lacks) and the font of its choice at start and
// on every language change.
class FontChanger : public MonoBehaviourObject {
public:
    // Fills the label's missing language entries with index 0.
    void Refresh();
    // Applies the font for the localisation package's current language.
    void OnChangeFontData();
    // The label's per-language indices, or nothing without a label.
    std::map<std::string, int, std::less<>>* DicFontIndex();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<widgets::Label> m_label;
};
