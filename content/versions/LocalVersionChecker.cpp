#include "content/versions/LocalVersionChecker.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "content/versions/ClientVersion.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/web/HttpClient.h"
#include "refdata/CFileCompressor.h"

WHISK_COMPONENT(LocalVersionChecker, engine::Behaviour);

namespace {

constexpr const char* kDownloadRoutine = "DownloadLocalization";
constexpr int kDownloadTimeoutMs = 60000;

std::filesystem::path CachePath(const std::string& file_name) {
    return std::filesystem::path(engine::Application::temporaryCachePath()) / file_name;
}

}  // namespace

std::string LocalVersionChecker::FileName(const std::string& url) {
    size_t slash = url.find_last_of('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

int32_t LocalVersionChecker::GetLocalVersion(const std::string& url) {
    if (url.empty()) return 0;
    const std::string name = FileName(url);
    std::error_code ec;
    if (!std::filesystem::exists(CachePath(name), ec)) return 0;
    const std::string stem = std::filesystem::path(name).stem().string();
    int32_t version = 0;
    auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), version);
    return error == std::errc() && end == stem.data() + stem.size() ? version : 0;
}

void LocalVersionChecker::CheckLocalizationVersion(const std::string& file_url, std::function<void()> callback) {
    m_Callback = std::move(callback);
    if (file_url.empty()) {
        Close();
        return;
    }
    LocalizationManager::UpdateSources();
    DownloadLocalFile(file_url);
}

void LocalVersionChecker::DownloadLocalFile(const std::string& file_url) {
    StopCoroutine(kDownloadRoutine);
    if (LoadFile(FileName(file_url))) {
        ClientVersion::CurrLocalizationVersion = GetLocalVersion(file_url);
        Processing();
        Close();
        return;
    }
    StartCoroutine(kDownloadRoutine, DownloadLocalization(file_url));
}

bool LocalVersionChecker::LoadFile(const std::string& file_name) {
    std::error_code ec;
    const std::filesystem::path path = CachePath(file_name);
    if (file_name.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    m_srcData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !m_srcData.empty();
}

bool LocalVersionChecker::WriteFile(const std::string& file_name, const Bytes& data) {
    std::error_code ec;
    const std::filesystem::path path = CachePath(file_name);
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    if (out.flush()) return true;
    out.close();
    std::filesystem::remove(path, ec);
    return false;
}

engine::Routine LocalVersionChecker::DownloadLocalization(std::string file_url) {
    std::string url = file_url;
    if (url.find("https://") == std::string::npos) url = "https://" + url;
    url += "?t=" + std::to_string(engine::Random::Platform().Range(0, std::numeric_limits<int32_t>::max()));
    web::HttpRequest request;
    request.url = url;
    request.timeoutMs = kDownloadTimeoutMs;
    std::shared_ptr<web::HttpTransfer> transfer = web::HttpClient::Start(std::move(request));
    while (!transfer->isDone()) co_await engine::NextFrame();
    const web::HttpResponse& response = transfer->response();
    if (response.ok()) {
        m_srcData.assign(response.body.begin(), response.body.end());
        if (WriteFile(FileName(file_url), m_srcData)) ClientVersion::CurrLocalizationVersion = GetLocalVersion(file_url);
        Processing();
    } else {
        engine::Log::Warning("localisation file not downloaded: " + response.error);
    }
    Close();
}

void LocalVersionChecker::Processing() {
    YARQ::Engine::Utility::CFileCompressor::TableTexts entries;
    std::string error;
    if (m_srcData.empty() || !YARQ::Engine::Utility::CFileCompressor::ExtractToDataStrings(m_srcData, entries, &error) ||
        entries.empty()) {
        engine::Log::Warning("localisation file not imported: " + (error.empty() ? std::string("no entry") : error));
        return;
    }
    ProcessData(entries.begin()->second);
}

void LocalVersionChecker::ProcessData(const std::string& data) {
    auto& sources = LocalizationManager::Sources();
    if (sources.empty()) return;
    if (auto error = sources.front().Import(data, LocalizationManager::LanguageSource::ImportMode::Replace)) {
        engine::Log::Warning("localisation file not imported: " + *error);
        return;
    }
    LocalizationManager::LocalizeAll();
}

void LocalVersionChecker::Close() {
    m_srcData.clear();
    if (auto callback = std::move(m_Callback)) callback();
    m_Callback = nullptr;
    engine::Destroy(&gameObject());
}
