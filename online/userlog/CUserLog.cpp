/*
 * Serializes the record classes and gives the text names of their kinds and of the answer codes.
 * The body of ToJson lives here, which keeps the JSON writer out of the header.
 */
#include "online/userlog/CUserLog.h"

#include "online/webengine/JsonConvert.h"

namespace UserLog::WebAPI {

template <class Derived, EUserLogType Type>
std::string UserLogRecord<Derived, Type>::ToJson() const {
    return YARQ::WebEngine::Utility::JsonConvert::Serialize(static_cast<const Derived&>(*this));
}

// Each record class needs its line here: other source files see only the declaration of ToJson and
// would fail to link without it.
template class UserLogRecord<CLogin, EUserLogType::Login>;
template class UserLogRecord<CTenMinRetention, EUserLogType::TenMinRetention>;
template class UserLogRecord<CFunnel, EUserLogType::Funnel>;
template class UserLogRecord<CAds, EUserLogType::ADS>;
template class UserLogRecord<CRestUpgrade, EUserLogType::RestUpgrade>;
template class UserLogRecord<CCollection, EUserLogType::Collection>;

// WriteLog puts this name at the end of the address, so changing a text changes where that record
// is sent.
const char* UserLogTypeName(EUserLogType type) {
    switch (type) {
        case EUserLogType::Login: return "Login";
        case EUserLogType::TenMinRetention: return "TenMinRetention";
        case EUserLogType::Funnel: return "Funnel";
        case EUserLogType::ADS: return "ADS";
        case EUserLogType::RestUpgrade: return "RestUpgrade";
        case EUserLogType::Collection: return "Collection";
        default: return "None";
    }
}

const char* ErrorCodeName(EErrorCode code) {
    switch (code) {
        case EErrorCode::INVALID: return "INVALID";
        case EErrorCode::WEB_ERROR: return "WEB_ERROR";
        case EErrorCode::DATABASE_ERROR: return "DATABASE_ERROR";
        case EErrorCode::SUCCESS: return "SUCCESS";
    }
    // Reached by a code cast from a number without a name; WriteLog then prints the number.
    return nullptr;
}

}  // namespace UserLog::WebAPI
