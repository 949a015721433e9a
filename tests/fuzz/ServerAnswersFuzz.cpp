// The resource server's answer to the start-up check.
#include <string>

#include "online/gameclient/CWebClientManager.h"
#include "platform/web/HttpResponse.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    web::HttpResponse response;
    // The status is fixed at 200, so the input varies only the body that the reader has to make
    // sense of.
    response.status = 200;
    response.body.assign(fuzz::Text(data, size));
    std::string error;
    (void)API::WebClient::CWebClientManager::ReadResourceServerAnswer(response, error);
    return 0;
}
