#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/localization/LanguageData.h"

namespace localization {

// One table of terms and their translations, one column per language.
//
// Import format (comma-separated text, see CsvReader): the first row is the header. Its first
// field is "Key"; a column headed "Type" or "Desc" is a note and is skipped; every other
// non-empty header names a language as "Name [code]" or "Name". Each following row is one
// term: its key, then its translations. Rows with an empty key are skipped; missing trailing
// fields are empty translations; a key given twice keeps its last row.
class LanguageSource {
public:
    enum class ImportMode {
        Replace,  // the source holds exactly what was imported
        Merge,    // imported languages and terms are added or overwritten, the rest is kept
    };

    // Imports the text; on any error nothing changes and the error is answered.
    std::optional<std::string> Import(std::string_view text, ImportMode mode, char separator = ',');
    // Gives one language (added when missing) exactly these translations: each listed term
    // its text (the term is added when missing), every other term an empty one.
    void SetLanguageTerms(const LanguageData& language, const std::map<std::string, std::string>& translations);
    void Clear();

    const std::vector<LanguageData>& languages() const { return languages_; }
    // The language whose name or code equals the text (letter case ignored), or -1.
    int LanguageIndex(std::string_view nameOrCode) const;
    bool HasTerm(std::string_view term) const;
    // The translation of a term in a language, or nothing when the term is not here.
    std::optional<std::string> Translation(std::string_view term, int languageIndex) const;
    // The same without a copy: the text held (empty for a language the term has no text in),
    // or nullptr when the term is not here; good until the source changes.
    const std::string* FindTranslation(std::string_view term, int languageIndex) const;
    std::size_t termCount() const { return terms_.size(); }

private:
    // Terms are looked up by any text, without making a key string.
    struct TermHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view term) const { return std::hash<std::string_view>{}(term); }
    };

    std::vector<LanguageData> languages_;
    std::unordered_map<std::string, std::vector<std::string>, TermHash, std::equal_to<>> terms_;
};

}  // namespace localization
