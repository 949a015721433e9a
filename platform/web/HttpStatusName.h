#pragma once
#include <string>

namespace web {

// The name of an HTTP status in the usual status list ("BadRequest" for 400, "NotFound" for
// 404, "InternalServerError" for 500, ...); the number's text for a status without a name.
std::string HttpStatusName(long status);

}  // namespace web
