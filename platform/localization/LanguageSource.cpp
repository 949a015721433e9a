/*
 * Holds a table of terms by languages, where a language's index in languages_ is also the index of
 * its cell in the term's row. Import builds such a table from separated text and SetLanguageTerms
 * fills one language directly; both leave every row as long as the language list. Readers turn a
 * name or code into an index with LanguageIndex, then look up a term's cell with it.
 */
#include "platform/localization/LanguageSource.h"

#include <algorithm>
#include <variant>

#include "platform/localization/CsvReader.h"

namespace localization {
namespace {

// Folds only the ASCII letters A to Z; other bytes, such as those of accented UTF-8 letters, must
// match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

std::string Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

// "English [en]" -> {English, en}; "English" -> {English, ""}.
LanguageData ParseLanguageHeader(std::string_view header) {
    std::string h = Trim(header);
    size_t open = h.rfind('[');
    // The code is what lies between the last "[" and a closing "]" at the very end: in "English
    // [en]" the bracket is at 8 and the size is 12, so 12 - 8 - 2 = 2 characters are taken from
    // position 9.
    if (open != std::string::npos && h.back() == ']')
        return {Trim(std::string_view(h).substr(0, open)), Trim(std::string_view(h).substr(open + 1, h.size() - open - 2))};
    return {h, ""};
}

}  // namespace

// Returns nothing on success and a message on failure. The work is done on local tables that
// replace the members only at the end, so a rejected text leaves the source as it was.
std::optional<std::string> LanguageSource::Import(std::string_view text, ImportMode mode, char separator) {
    auto parsed = CsvReader::Parse(text, separator);
    if (auto* error = std::get_if<CsvReader::Error>(&parsed)) return error->message;
    const auto& rows = std::get<std::vector<CsvReader::Row>>(parsed);
    if (rows.empty()) return "the text is empty";
    const CsvReader::Row& header = rows.front();
    if (!EqualsIgnoringCase(Trim(header.front()), "Key")) return "the first header field must be \"Key\"";

    // Column -> language of the header; -1 for skipped columns.
    std::vector<LanguageData> imported;
    // For the header Key, Type, English, French this becomes -1, -1, 0, 1.
    std::vector<int> columnLanguage(header.size(), -1);
    for (size_t c = 1; c < header.size(); ++c) {
        std::string name = Trim(header[c]);
        if (name.empty() || EqualsIgnoringCase(name, "Type") || EqualsIgnoringCase(name, "Desc")) continue;
        LanguageData language = ParseLanguageHeader(name);
        // A header such as "[en]" has a code but no name. The column in the message counts from 1,
        // with the key column as the first.
        if (language.name.empty()) return "column " + std::to_string(c + 1) + " names no language";
        for (const LanguageData& seen : imported)
            if (EqualsIgnoringCase(seen.name, language.name))
                return "the language \"" + language.name + "\" has two columns";
        columnLanguage[c] = static_cast<int>(imported.size());
        imported.push_back(std::move(language));
    }
    if (imported.empty()) return "the header names no language";

    // A mode other than Replace starts from copies of the present tables, so languages and terms
    // the text does not mention are kept.
    std::vector<LanguageData> languages = mode == ImportMode::Replace ? std::vector<LanguageData>{} : languages_;
    decltype(terms_) terms = mode == ImportMode::Replace ? decltype(terms_){} : terms_;

    // Imported language -> its index in the result.
    std::vector<size_t> target(imported.size());
    // With English and French present, importing French and German gives the targets 1 and 2:
    // known languages keep their index and new ones go to the end, so existing cells stay in
    // place.
    for (size_t i = 0; i < imported.size(); ++i) {
        auto it = std::find_if(languages.begin(), languages.end(),
                               [&](const LanguageData& l) { return EqualsIgnoringCase(l.name, imported[i].name); });
        if (it == languages.end()) {
            languages.push_back(imported[i]);
            target[i] = languages.size() - 1;
        } else {
            // A header without a code keeps the code already known.
            if (!imported[i].code.empty()) it->code = imported[i].code;
            target[i] = static_cast<size_t>(it - languages.begin());
        }
    }

    for (size_t r = 1; r < rows.size(); ++r) {
        const CsvReader::Row& row = rows[r];
        std::string key = Trim(row.front());
        // Blank lines arrive as one empty field and are passed over here.
        if (key.empty()) continue;
        // A key that is already there, from the old table or an earlier row, reuses its entry, so
        // the last row wins for the imported languages.
        std::vector<std::string>& translations = terms[key];
        // An entry may be new or older than the languages just added, so it must grow before it is
        // indexed.
        translations.resize(languages.size());
        for (size_t c = 1; c < columnLanguage.size(); ++c) {
            if (columnLanguage[c] < 0) continue;
            // A row shorter than the header writes empty text for its absent cells, even over a
            // translation kept from before. Cells are stored untrimmed, unlike keys.
            translations[target[static_cast<size_t>(columnLanguage[c])]] = c < row.size() ? row[c] : std::string();
        }
    }
    // Terms that the text did not mention still need cells for the added languages.
    for (auto& [key, translations] : terms) translations.resize(languages.size());

    languages_ = std::move(languages);
    terms_ = std::move(terms);
    return std::nullopt;
}

void LanguageSource::SetLanguageTerms(const LanguageData& language,
                                      const std::map<std::string, std::string>& translations) {
    int index = LanguageIndex(language.name);
    // An empty code finds nothing, so a language without one is matched by name alone. A match
    // keeps its stored name and code.
    if (index < 0) index = LanguageIndex(language.code);
    if (index < 0) {
        languages_.push_back(language);
        index = static_cast<int>(languages_.size()) - 1;
    }
    // Creates the new terms first, so that the loop below reaches them along with the old ones.
    for (const auto& [term, text] : translations) terms_[term];
    for (auto& [term, cells] : terms_) {
        cells.resize(languages_.size());
        auto it = translations.find(term);
        // The map replaces the whole language: a term absent from it loses its earlier text in
        // this language, while other languages keep theirs.
        cells[static_cast<size_t>(index)] = it == translations.end() ? std::string() : it->second;
    }
}

void LanguageSource::Clear() {
    languages_.clear();
    terms_.clear();
}

int LanguageSource::LanguageIndex(std::string_view nameOrCode) const {
    // Without this, an empty argument would match the first language that has no code.
    if (nameOrCode.empty()) return -1;
    for (size_t i = 0; i < languages_.size(); ++i)
        if (EqualsIgnoringCase(languages_[i].name, nameOrCode) || EqualsIgnoringCase(languages_[i].code, nameOrCode))
            return static_cast<int>(i);
    return -1;
}

bool LanguageSource::HasTerm(std::string_view term) const { return terms_.contains(term); }

std::optional<std::string> LanguageSource::Translation(std::string_view term, int languageIndex) const {
    const std::string* text = FindTranslation(term, languageIndex);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

// Null means the term is unknown; a known term with no cell at this index gives a pointer to an
// empty string. The -1 of LanguageIndex can therefore be passed on as it is. The pointer otherwise
// leads into the table, so it must not be kept across a change to the source.
const std::string* LanguageSource::FindTranslation(std::string_view term, int languageIndex) const {
    static const std::string kNone;
    auto it = terms_.find(term);
    if (it == terms_.end()) return nullptr;
    if (languageIndex < 0 || static_cast<size_t>(languageIndex) >= it->second.size()) return &kNone;
    return &it->second[static_cast<size_t>(languageIndex)];
}

}  // namespace localization
