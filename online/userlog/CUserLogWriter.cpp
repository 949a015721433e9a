/*
 * Sends one record as a JSON POST and turns the answer into a success flag, a PID and an error
 * text. WriteLog serializes, sends, checks the transport and reads the answer in that order; the
 * first step that fails fills errorMessage and returns false. ReadResponse uses two readers that
 * also accept numbers given as text. The service address is shared state behind a mutex.
 */
#include "online/userlog/CUserLogWriter.h"

#include <mutex>

#include "core/numbers/IntegerText.h"
#include "platform/engine/JsonParser.h"
#include "platform/web/HttpClient.h"
#include "platform/web/HttpStatusName.h"

namespace UserLog::WebAPI {
namespace {

std::mutex s_urlLock;
std::optional<std::string> s_apiURL;

// An answer code from a number or from the name of a code, given as a number or as text.
bool ReadErrorCode(const engine::Json& value, EErrorCode& code, std::string& error) {
    int32_t number = 0;
    if (value.is_number_integer()) {
        const auto wide = value.get<int64_t>();
        // Checked before the cast, since 2147483648 would not fit the 32-bit code.
        if (wide < INT32_MIN || wide > INT32_MAX) {
            error = "ErrorCode " + value.dump() + " is out of range";
            return false;
        }
        // A number without a name is accepted too; it counts as a failure in WriteLog, which
        // reports the number itself.
        code = static_cast<EErrorCode>(wide);
        return true;
    }
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (IntegerText::TryRead(text, number)) {
            code = static_cast<EErrorCode>(number);
            return true;
        }
        // Names must match exactly, case included.
        for (EErrorCode known : {EErrorCode::INVALID, EErrorCode::WEB_ERROR, EErrorCode::DATABASE_ERROR, EErrorCode::SUCCESS})
            if (text == ErrorCodeName(known)) {
                code = known;
                return true;
            }
    }
    error = "Requested value '" + (value.is_string() ? value.get<std::string>() : value.dump()) + "' was not found.";
    return false;
}

bool ReadPid(const engine::Json& value, int64_t& pid, std::string& error) {
    // The JSON library holds a value above INT64_MAX as unsigned, and reading 9223372036854775808
    // as int64_t would turn it negative, so it is refused.
    if (value.is_number_integer() && !(value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX)) {
        pid = value.get<int64_t>();
        return true;
    }
    if (value.is_string() && IntegerText::TryRead(value.get<std::string>(), pid)) return true;
    error = "PID " + value.dump() + " is not a 64-bit whole number";
    return false;
}

}  // namespace

void CUserLogWriter::SetApiURL(const std::string& apiURL) {
    std::lock_guard lock(s_urlLock);
    s_apiURL = apiURL;
}

std::optional<std::string> CUserLogWriter::apiURL() {
    std::lock_guard lock(s_urlLock);
    // The copy is made under the lock, so a later SetApiURL on another thread cannot change the
    // caller's text.
    return s_apiURL;
}

std::optional<CUserLogWriter::CResponse> CUserLogWriter::ReadResponse(const std::string& body, std::string& error) {
    const engine::Json parsed = engine::ParseJson(body);
    if (parsed.is_discarded() || !parsed.is_object()) {
        error = body.empty() ? "the answer is empty" : "the answer is not a JSON object";
        return std::nullopt;
    }
    CResponse response;
    // A missing or null member is no error: the field keeps the value CResponse starts with. A
    // member that is present but unreadable rejects the whole answer.
    if (auto it = parsed.find("PID"); it != parsed.end() && !it->is_null() && !ReadPid(*it, response.PID, error))
        return std::nullopt;
    if (auto it = parsed.find("ErrorCode"); it != parsed.end() && !it->is_null() &&
                                            !ReadErrorCode(*it, response.ErrorCode, error))
        return std::nullopt;
    return response;
}

bool CUserLogWriter::WriteLog(const CUserLog* userLog, int64_t& pid, std::optional<std::string>& errorMessage) {
    // Both outputs are reset first, so a failed call does not leave the values of an earlier one.
    pid = 0;
    errorMessage.reset();
    // Read once, so the request and every message name the same address.
    const std::string base = apiURL().value_or("");
    const std::string prefix = "URL(" + base + ") ";
    if (!userLog) {
        errorMessage = prefix + "userLog is null";
        return false;
    }
    web::HttpRequest request;
    try {
        request.body = userLog->ToJson();
    } catch (const std::exception& e) {
        errorMessage = prefix + e.what();
        return false;
    }
    request.method = "POST";
    request.url = base + "/" + UserLogTypeName(userLog->UserLogType);
    request.headers = {{"Content-Type", "application/json"}};
    request.timeoutMs = TimeoutSec * 1000;
    request.maxResponseBytes = MaxAnswerBytes;
    const web::HttpResponse answer = web::HttpClient::Perform(request);
    if (!answer.ok()) {
        // A failure without an HTTP status of its own is reported as 400.
        const long status = answer.errorKind == web::HttpErrorKind::HttpStatus ? answer.status : 400;
        errorMessage = "URL(" + base + ") StatusCode(" + web::HttpStatusName(status) + ") " + answer.error;
        return false;
    }
    std::string error;
    const std::optional<CResponse> response = ReadResponse(answer.body, error);
    if (!response) {
        errorMessage = prefix + error;
        return false;
    }
    // Set before the code is checked, so the caller gets the PID even from an answer that reports
    // an error.
    pid = response->PID;
    if (response->ErrorCode != EErrorCode::SUCCESS) {
        const char* name = ErrorCodeName(response->ErrorCode);
        errorMessage = prefix + "Faild WriteLog - ErrorCode(" +
                       (name ? name : std::to_string(static_cast<int32_t>(response->ErrorCode))) + ")";
        return false;
    }
    return true;
}

}  // namespace UserLog::WebAPI
