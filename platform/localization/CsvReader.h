#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace localization {

// Comma-separated text as rows of fields. A field may be quoted ("..."): inside quotes a
// separator and a line break are part of the field and "" stands for one quote. Rows end at
// "\n", "\r\n" or "\r"; a leading UTF-8 byte-order mark is skipped. A quote left open at the
// end of the text is an error.
class CsvReader {
public:
    using Row = std::vector<std::string>;
    struct Error {
        std::string message;
    };

    static std::variant<std::vector<Row>, Error> Parse(std::string_view text, char separator = ',');
};

}  // namespace localization
