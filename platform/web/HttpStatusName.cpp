/*
 * Looks a status number up in a fixed table by linear search and falls back to the number as text,
 * so the result is never empty: 404 gives "NotFound", while 418, which the table lacks, gives
 * "418".
 */
#include "platform/web/HttpStatusName.h"

#include <algorithm>
#include <iterator>

namespace web {
namespace {

struct StatusName {
    long status;
    const char* name;
};

// The names contain no spaces and are not always HTTP's own reason phrases: 302 is "Redirect"
// here, not "Found". The search takes the first match, so a second entry for a status would never
// be used; the order of the entries does not matter otherwise.
constexpr StatusName kNames[] = {
    {100, "Continue"}, {101, "SwitchingProtocols"}, {200, "OK"}, {201, "Created"}, {202, "Accepted"},
    {203, "NonAuthoritativeInformation"}, {204, "NoContent"}, {205, "ResetContent"}, {206, "PartialContent"},
    {300, "Ambiguous"}, {301, "Moved"}, {302, "Redirect"}, {303, "RedirectMethod"}, {304, "NotModified"},
    {305, "UseProxy"}, {306, "Unused"}, {307, "TemporaryRedirect"}, {308, "PermanentRedirect"},
    {400, "BadRequest"}, {401, "Unauthorized"}, {402, "PaymentRequired"}, {403, "Forbidden"}, {404, "NotFound"},
    {405, "MethodNotAllowed"}, {406, "NotAcceptable"}, {407, "ProxyAuthenticationRequired"}, {408, "RequestTimeout"},
    {409, "Conflict"}, {410, "Gone"}, {411, "LengthRequired"}, {412, "PreconditionFailed"},
    {413, "RequestEntityTooLarge"}, {414, "RequestUriTooLong"}, {415, "UnsupportedMediaType"},
    {416, "RequestedRangeNotSatisfiable"}, {417, "ExpectationFailed"}, {421, "MisdirectedRequest"},
    {422, "UnprocessableEntity"}, {426, "UpgradeRequired"}, {429, "TooManyRequests"},
    {500, "InternalServerError"}, {501, "NotImplemented"}, {502, "BadGateway"}, {503, "ServiceUnavailable"},
    {504, "GatewayTimeout"}, {505, "HttpVersionNotSupported"},
};

}  // namespace

std::string HttpStatusName(long status) {
    const auto it = std::find_if(std::begin(kNames), std::end(kNames), [status](const StatusName& s) { return s.status == status; });
    return it != std::end(kNames) ? it->name : std::to_string(status);
}

}  // namespace web
