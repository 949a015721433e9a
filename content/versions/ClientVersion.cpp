/*
 * Keeps the client's version numbers in static fields shared by the whole program and builds the
 * version texts from them. Initialize fills the fields from the preferences and belongs before the
 * first use of the texts, since GetClinetVersion takes the archive and asset-list numbers as they
 * stand. The setters change field and preference together, so a restart finds the same value.
 */
#include "content/versions/ClientVersion.h"

#include <cstdio>
#include <vector>

#include "content/versions/VersionManager.h"
#include "core/helpers/CAOS.h"
#include "core/numbers/IntegerText.h"
#include "platform/engine/PlayerPrefs.h"

using engine::PlayerPrefs;

void ClientVersion::SetRefVersion(int32_t version) {
    CurrRefVersion = version;
    PlayerPrefs::SetInt(playerprefs_builtinrefversion, version);
}

void ClientVersion::SetRefFileName(const std::string& name) {
    RefVersionName = name;
    PlayerPrefs::SetString(playerprefs_refname, name);
}

void ClientVersion::SetABVersion(int32_t version) {
    CurrABVersion = version;
    PlayerPrefs::SetInt(playerprefs_builtinabversion, version);
}

void ClientVersion::Initialize() {
    m_OriginalServer = CurrServer;
    RefVersionName = PlayerPrefs::GetString(playerprefs_refname, "");
    CurrLocalizationVersion = -1;
    CurrRefVersion = PlayerPrefs::GetInt(playerprefs_builtinrefversion, -1);
    // With nothing stored the value read is -1, so 0 is stored in its place; a stored 7 stays 7.
    if (CurrRefVersion <= BuiltInRefVersion) SetRefVersion(BuiltInRefVersion);
    const int32_t builtIn = VersionManager::Instance().GetAssetFileVersion(true);
    CurrABVersion = PlayerPrefs::GetInt(playerprefs_builtinabversion, -1);
    // A stored 9 gives way to a built-in 12, while a stored 15 is kept.
    if (CurrABVersion <= 0 || CurrABVersion < builtIn) SetABVersion(builtIn);
}

std::string ClientVersion::GetServerVersion(EServerGroupType type) {
    const std::string text = Version::CAOS::Version;
    if (type == EServerGroupType::Dev) return text;
    std::vector<std::string> parts;
    for (size_t start = 0; start <= text.size();) {
        size_t dot = text.find('.', start);
        if (dot == std::string::npos) dot = text.size();
        if (dot > start) parts.push_back(text.substr(start, dot - start));
        start = dot + 1;
    }
    int32_t n = 0;
    if (parts.size() <= 3) return text;
    if (!IntegerText::TryRead(parts[3], n)) return text;
    switch (type) {
        case EServerGroupType::Release: n -= 3; break;
        case EServerGroupType::Review: n -= 2; break;
        case EServerGroupType::QA: n -= 1; break;
        default: break;
    }
    char number[16];
    // The sign stands outside the six digits: -2 prints as -000002.
    std::snprintf(number, sizeof number, n < 0 ? "-%06d" : "%06d", n < 0 ? -n : n);
    return parts[0] + "." + parts[1] + "." + parts[2] + "." + number;
}

const std::string& ClientVersion::BuildVersionDetailString() {
    if (m_BuildVersionDetailString.empty()) m_BuildVersionDetailString = GetServerVersion(CurrServer);
    return m_BuildVersionDetailString;
}

std::string ClientVersion::GetClinetVersion() {
    // Build text 1.2.3.000042 with archive 7 and asset list 15 gives 1.2.3.000042.7.15.0.
    std::string text = BuildVersionDetailString() + "." + std::to_string(CurrRefVersion) + "." +
                       std::to_string(CurrABVersion) + "." + localVersion;
    if (CurrServer == EServerGroupType::Review || CurrServer == EServerGroupType::Release) return text;
    return std::string(YARQ::WebEngine::NetworkCommon::ToString(CurrServer)) + "." + text;
}
