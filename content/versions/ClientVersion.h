#pragma once
#include <cstdint>
#include <string>

#include "core/helpers/EServerGroupType.h"

// Which versions this client runs with: its server group, the version and cached file name
// of the table archive, the asset-list version and the localisation version. The archive and
// asset-list versions and the archive's file name survive restarts in the preferences.
class ClientVersion {
public:
    using EServerGroupType = YARQ::WebEngine::NetworkCommon::EServerGroupType;

    static constexpr const char* playerprefs_refname = "resfilename";
    static constexpr const char* playerprefs_builtinrefversion = "builtinrefversion";
    static constexpr const char* playerprefs_builtinabversion = "builtinabversion";

    // The text in the localisation place of the client version text; nothing changes it.
    static inline std::string localVersion = "0";
    static inline EServerGroupType CurrServer = EServerGroupType::Release;
    static inline EServerGroupType m_OriginalServer = EServerGroupType::Release;
    static inline std::string RefVersionName;
    static inline int32_t CurrRefVersion = -1;
    static inline int32_t CurrABVersion = -1;
    static inline int32_t CurrLocalizationVersion = -1;

    // The archive version standing for the archive built into the application.
    static constexpr int32_t BuiltInRefVersion = 0;

    // Setters that also store the value.
    static void SetRefVersion(int32_t version);
    static void SetRefFileName(const std::string& name);
    static void SetABVersion(int32_t version);

    // Loads the stored versions; the asset-list version is raised to the built-in one.
    static void Initialize();

    // The build version text reported for a server group.
    static std::string GetServerVersion(EServerGroupType type);
    // The build version text of this run: computed once, for the group current at the first read.
    static const std::string& BuildVersionDetailString();
    // The client version of the analytics login record: the build version, the archive and
    // asset-list versions and localVersion, behind the group's name outside Review and Release.
    static std::string GetClinetVersion();

private:
    static inline std::string m_BuildVersionDetailString;
};
