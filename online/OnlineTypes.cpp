/*
 * Enters the online behaviours in the engine's type registry, each under a string equal to its
 * class name and with engine::Behaviour as the second type. Nothing is registered until
 * RegisterOnlineTypes is called, as no static object here does it.
 */
#include "online/OnlineTypes.h"

#include "online/services/AccountManager.h"
#include "online/services/AdJustManager.h"
#include "online/services/AdsManager.h"
#include "online/services/FacebookManager.h"
#include "online/services/GDPRManager.h"
#include "online/services/GPSManager.h"
#include "online/services/PanelTempAds.h"
#include "online/services/PushManager.h"
#include "online/services/VibrationManager.h"
#include "online/userlog/QZRNetworkManager.h"
#include "platform/engine/TypeRegistration.h"

// The names are plain strings, separate from the template arguments, so renaming a class leaves
// its registered name as it was until the string is changed too.
void RegisterOnlineTypes() {
    engine::TypeRegistry::Register<AccountManager, engine::Behaviour>("AccountManager");
    engine::TypeRegistry::Register<AdJustManager, engine::Behaviour>("AdJustManager");
    engine::TypeRegistry::Register<AdsManager, engine::Behaviour>("AdsManager");
    engine::TypeRegistry::Register<FacebookManager, engine::Behaviour>("FacebookManager");
    engine::TypeRegistry::Register<GDPRManager, engine::Behaviour>("GDPRManager");
    engine::TypeRegistry::Register<GPSManager, engine::Behaviour>("GPSManager");
    engine::TypeRegistry::Register<PanelTempAds, engine::Behaviour>("PanelTempAds");
    engine::TypeRegistry::Register<PushManager, engine::Behaviour>("PushManager");
    engine::TypeRegistry::Register<VibrationManager, engine::Behaviour>("VibrationManager");
    engine::TypeRegistry::Register<QZRNetworkManager, engine::Behaviour>("QZRNetworkManager");
}
