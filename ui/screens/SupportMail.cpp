/*
 * Builds the support mail link from device, build and player data and hands it to the system to
 * open.
 */
#include "ui/screens/SupportMail.h"

#include "content/versions/ClientVersion.h"
#include "core/formatting/LocalizeUtility.h"
#include "core/helpers/ApplicationUtil.h"
#include "core/helpers/CommonDefine.h"
#include "core/helpers/Utility.h"
#include "platform/engine/SystemInfo.h"
#include "platform/web/UrlEscape.h"
#include "refdata/DataManager.h"

std::string SupportMail::Address() {
    std::string configured = DataManager::Instance().GetCommonConfig<std::string>("SupportMailAddress");
    return configured.empty() ? DefaultAddress : configured;
}

std::string SupportMail::Link(const std::string& playerID) {
    const std::string& model = engine::SystemInfo::deviceModel();
    const std::string subject =
        Utility::SafeStringFormat("[{0}][{1}][{2}][{3}][{4}]", CommonDefine::StoreTypeString,
                                  ClientVersion::BuildVersionDetailString(), playerID, model,
                                  engine::SystemInfo::operatingSystem());
    // Arguments are picked by index: {6} is the empty last one, {3} the model and {5} the caution,
    // so the first brackets stay empty and the second hold the model.
    const std::string body = Utility::SafeStringFormat("1)[{6}]<br>2)[{3}]<br>{5}<br>", "", "", "", model, "",
                                                       LocalizeUtility::Localize("Cs_Caution"), "");
    // Subject and body are escaped one by one, so an & inside a value cannot start a new field
    // while the separators between them keep their meaning.
    return "mailto:" + Address() + "?subject=" + web::UrlEscape(subject) + "&body=" + web::UrlEscape(body);
}

bool SupportMail::Open(const std::string& playerID) { return ApplicationUtil::OpenURL(Link(playerID)); }
