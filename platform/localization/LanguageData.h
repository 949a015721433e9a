#pragma once
#include <string>

namespace localization {

// One language of a source: its name as the package reports it ("English") and its code
// ("en"; empty when the source names none).
struct LanguageData {
    std::string name;
    std::string code;
};

}  // namespace localization
