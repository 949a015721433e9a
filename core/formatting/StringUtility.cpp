/*
 * Cuts trailing ASCII white space; text of nothing else becomes empty.
 */
#include "core/formatting/StringUtility.h"

std::string& StringUtility::TrimEnd(std::string& sb) {
    const std::size_t end = sb.find_last_not_of(" \t\n\v\f\r");
    sb.erase(end == std::string::npos ? 0 : end + 1);
    return sb;
}
