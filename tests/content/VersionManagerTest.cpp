/*
 * Runs ClientVersion and VersionManager against temporary folders and a loopback HTTP server.
 * VersionWorld supplies the data, built-in and generated folders and carries out one load at a
 * time, recording what the handlers were given. FileServer counts the requests for each path,
 * which is how a test tells a cached copy from a fetched one. Tests that load write their built-in
 * and cached files and stored preferences first, then call ClientVersion::Initialize, then load.
 */
#include "content/versions/VersionManager.h"

#include <gtest/gtest.h>

#include <optional>

#include <atomic>
#include <chrono>
#include <thread>
#include <filesystem>
#include <map>

#include "content/bundles/AssetManager.h"
#include "content/versions/ClientVersion.h"
#include "content/versions/ResourceManager.h"
#include "refdata/DataManager.h"
#include "tests/refdata/ArchiveFixture.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/web/HttpClient.h"
#include "support/LoopbackServer.h"
#include "support/StepUntil.h"
#include "support/TempFolder.h"

namespace {

using Bytes = VersionManager::Bytes;

std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A real table archive holding one stage row.
std::string Archive(int stage) { return Text(testing_refdata::MakeZip({{"RefStage.ref", std::to_string(stage) + ";x"}})); }

// A world whose built-in data folder is a temporary one holding the built-in version record.
class VersionWorld {
public:
    // The second number of the record names the built-in asset list: "0,9" goes with Android/9.av.
    // An empty text writes no record at all.
    explicit VersionWorld(const std::string& attachedRecord) {
        if (!attachedRecord.empty()) builtIn.Write("resources/Android.txt", attachedRecord);
        engine::WorldOptions options;
        options.services.dataFolder = data.path();
        // Both settings point to one folder, so a test can write the version record under
        // resources/ and the asset list under Android/ through the same member.
        options.services.builtInDataFolder = builtIn.path();
        options.services.streamingAssetsFolder = builtIn.path();
        options.services.generatedDataFolder = generated.path();
        world = std::make_unique<engine::World>(options);
        // The archives of these tests hold one table.
        DataManager::SetRequiredTables({});
    }
    // This body runs before the members are destroyed, so no request is still running when the
    // world and its folders go. The required tables are a process-wide setting and are put back
    // for other tests.
    ~VersionWorld() {
        web::HttpClient::WaitForAll();
        DataManager::SetRequiredTables(DataManager::DefaultRequiredTables());
    }

    // One run of LoadResourceData, stepped until its end handler has answered.
    struct Run {
        std::vector<std::pair<bool, std::string>> assetLists;
        std::vector<std::string> tables;
        // Stays empty until the end handler has answered, which keeps "no answer" apart from
        // "ended in failure".
        std::optional<bool> end;
    };
    // Starts a load and steps the world until the end handler has run. The handlers write into the
    // local run by reference, in the order in which they are called, so the vectors also show the
    // order of delivery. An empty address means that there is no file of that kind.
    Run Load(int revision, const std::string& refsUrl, const std::string& avUrl) {
        Run run;
        VersionManager::Instance().LoadResourceData(
            revision, refsUrl, avUrl, [&run](const Bytes& b) { run.tables.push_back(Text(b)); },
            [&run](bool attached, const Bytes& b, const std::string&) {
                run.assetLists.emplace_back(attached, Text(b));
                // True accepts the list that was handed over.
                return true;
            },
            [&run](bool ok) { run.end = ok; });
        StepUntil(*world, [&run] { return run.end.has_value(); });
        return run;
    }

    // Declared before the world, so the folders are removed only after it has been destroyed.
    TempFolder data;
    TempFolder builtIn;
    TempFolder generated;
    std::unique_ptr<engine::World> world;
};

// Serves files by path and counts the requests per path; a path listed in `failures` fails
// that many times first.
struct FileServer {
    std::map<std::string, std::string> files;
    std::map<std::string, int> failures;
    // Filled in after construction, and so before the first request is made.
    std::map<std::string, int> delaysMs;
    // Atomic because the handlers count on the server's threads while the test reads on its own.
    std::map<std::string, std::atomic<int>> hits;
    // Declared last so that it is destroyed first: its handlers use the maps above.
    std::unique_ptr<LoopbackServer> server;

    FileServer(std::map<std::string, std::string> f, std::map<std::string, int> fail = {})
        : files(std::move(f)), failures(std::move(fail)) {
        // Each path gets its counter before the server starts, so a handler only raises a number
        // and never adds an entry.
        for (const auto& [path, body] : files) hits[path] = 0;
        server = std::make_unique<LoopbackServer>([this](httplib::Server& s) {
            for (const auto& [path, body] : files)
                s.Get(path, [this, path = path](const httplib::Request&, httplib::Response& res) {
                    int hit = ++hits[path];
                    if (delaysMs.contains(path)) std::this_thread::sleep_for(std::chrono::milliseconds(delaysMs.at(path)));
                    // Hits count from 1: with one failure set, hit 1 gets a 503 and hit 2 the
                    // file. A path without an entry reads as 0 failures and is served at once.
                    if (hit <= failures[path]) {
                        res.status = 503;
                        return;
                    }
                    res.set_content(files[path], "application/octet-stream");
                });
        });
    }
    std::string Url(const std::string& path) const { return server->Url(path); }
};

}  // namespace

TEST(ClientVersion, FirstRunStoresTheBuiltInVersions) {
    VersionWorld w("5,9");
    ClientVersion::Initialize();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("resfilename"));
    // The fallback -1 keeps a stored 0 apart from a key that was never written. The 5 in the
    // record is not taken over, but the 9 is.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("builtinrefversion", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("builtinabversion", -1), 9);
    EXPECT_EQ(ClientVersion::CurrRefVersion, 0);
    EXPECT_EQ(ClientVersion::CurrABVersion, 9);

    // 12 is above the built-in 9, so a second Initialize must not put it back.
    engine::PlayerPrefs::SetInt("builtinabversion", 12);
    ClientVersion::Initialize();
    EXPECT_EQ(ClientVersion::CurrABVersion, 12) << "a newer stored asset list stays";
}

TEST(ClientVersion, ServerVersionTextPerGroup) {
    using G = ClientVersion::EServerGroupType;
    EXPECT_EQ(ClientVersion::GetServerVersion(G::Release), "1.01.01.000001");
    EXPECT_EQ(ClientVersion::GetServerVersion(G::Review), "1.01.01.000002");
    EXPECT_EQ(ClientVersion::GetServerVersion(G::QA), "1.01.01.000003");
    EXPECT_EQ(ClientVersion::GetServerVersion(G::Dev), "1.01.01.000004");
    // A build without a group reads like Dev.
    EXPECT_EQ(ClientVersion::GetServerVersion(G::None), "1.01.01.000004");
}

TEST(ClientVersion, ClientVersionTextEndsWithTheLocalVersionText) {
    // The server group is static, so it is saved here and put back at the end.
    const auto group = ClientVersion::CurrServer;
    ClientVersion::CurrRefVersion = 12;
    ClientVersion::CurrABVersion = 7;
    ClientVersion::CurrLocalizationVersion = 3;  // a downloaded localisation changes nothing here
    ClientVersion::CurrServer = ClientVersion::EServerGroupType::Release;
    EXPECT_EQ(ClientVersion::BuildVersionDetailString(), "1.01.01.000001");
    // After the build text come the table version 12, the asset-list version 7 and a last part
    // that stays 0 although the localisation version is 3. Groups other than Release may add a
    // prefix, as QA does below.
    EXPECT_EQ(ClientVersion::GetClinetVersion(), "1.01.01.000001.12.7.0");
    ClientVersion::CurrServer = ClientVersion::EServerGroupType::QA;
    EXPECT_EQ(ClientVersion::GetClinetVersion(), "QA.1.01.01.000001.12.7.0");
    ClientVersion::CurrServer = group;
}

TEST(VersionManager, DownloadsCachesAndThenReusesTheArchiveAndAssetList) {
    // The 9 in the record and the name 9.av must agree, or the built-in list would not be found.
    VersionWorld w("0,9");
    w.builtIn.Write("Android/9.av", "9,base.bundle,1,00000000000000000000000000000000");
    const std::string archive7 = Archive(7);
    FileServer files(std::map<std::string, std::string>{{"/files/7.refs", archive7},
                                                      {"/files/12.av", "12,cats.bundle,3,abc,cat_a:cat_b"}});
    ClientVersion::Initialize();

    // The resource version 30 differs from the 7 in the file name on purpose, so the checks can
    // tell which number goes where: 30 becomes the version and "7" the name.
    VersionWorld::Run first = w.Load(30, files.Url("/files/7.refs"), files.Url("/files/12.av"));
    ASSERT_EQ(first.end, true);
    EXPECT_EQ(first.tables, std::vector<std::string>{archive7});
    // The built-in list comes first, marked as attached, and the downloaded one after it.
    ASSERT_EQ(first.assetLists.size(), 2u);
    EXPECT_EQ(first.assetLists[0], (std::pair<bool, std::string>{true, "9,base.bundle,1,00000000000000000000000000000000"}));
    EXPECT_EQ(first.assetLists[1].first, false);
    EXPECT_EQ(ClientVersion::CurrRefVersion, 30) << "the archive version is the server's resource version";
    EXPECT_EQ(ClientVersion::RefVersionName, "7");
    EXPECT_EQ(ClientVersion::CurrABVersion, 12);
    EXPECT_EQ(w.data.Read("cache/7.refs"), archive7);
    EXPECT_EQ(w.data.Read("cache/12.av"), "12,cats.bundle,3,abc,cat_a:cat_b");
    EXPECT_EQ(Text(*ResourceManager::GetCacheData()), archive7);

    // The same addresses again: the handlers must still receive the files, though the request
    // counts stay at 1.
    VersionWorld::Run second = w.Load(30, files.Url("/files/7.refs"), files.Url("/files/12.av"));
    ASSERT_EQ(second.end, true);
    EXPECT_EQ(second.tables, std::vector<std::string>{archive7});
    EXPECT_EQ(files.hits["/files/7.refs"], 1) << "the cached copy is read, not fetched again";
    EXPECT_EQ(files.hits["/files/12.av"], 1);
}

TEST(VersionManager, ARetrySavesTheRunAndASecondFailureEndsIt) {
    VersionWorld w("");
    const std::string five = Archive(5);
    FileServer files(std::map<std::string, std::string>{{"/once/5.refs", five}, {"/never/6.refs", Archive(6)}, {"/next/8.av", "8,a,1,h"}},
                     std::map<std::string, int>{{"/once/5.refs", 1}, {"/never/6.refs", 2}});
    ClientVersion::Initialize();

    // The first request gets a 503 and the second the file, so the run succeeds. Its revision is
    // 0, which leaves the 5 from the address as the version.
    VersionWorld::Run retried = w.Load(0, files.Url("/once/5.refs"), "");
    EXPECT_EQ(retried.end, true);
    EXPECT_EQ(retried.tables, std::vector<std::string>{five});
    EXPECT_EQ(ClientVersion::CurrRefVersion, 5) << "without a resource version the address's version is the revision";

    VersionWorld::Run failed = w.Load(0, files.Url("/never/6.refs"), files.Url("/next/8.av"));
    EXPECT_EQ(failed.end, false);
    EXPECT_TRUE(failed.tables.empty());
    // Two failures are set, so a third request would have been served. Exactly two hits show that
    // the manager gave up after one retry.
    EXPECT_EQ(files.hits["/never/6.refs"], 2);
    EXPECT_EQ(files.hits["/next/8.av"], 0) << "the files queued after the failure are not fetched";
    EXPECT_FALSE(std::filesystem::exists(w.data.path() / "cache/6.refs"));
}

TEST(VersionManager, NothingToFetchEndsAtOnceWithSuccess) {
    VersionWorld w("");
    ClientVersion::Initialize();
    std::vector<float> progress;
    VersionManager::Instance().m_eventProcessing = [&](VersionManager::VersionType type, float rate) {
        EXPECT_EQ(type, VersionManager::VersionType::None);
        progress.push_back(rate);
    };
    // One address is empty and the other names no number, so no file is queued and the host is
    // never contacted. Progress is reported a single time, as 0 and with no file type.
    VersionWorld::Run run = w.Load(0, "", "http://cdn/notanumber.av");
    EXPECT_EQ(run.end, true);
    EXPECT_EQ(progress, std::vector<float>{0.0f});
    // The handler refers to the local vector and must not stay set once that is gone.
    VersionManager::Instance().m_eventProcessing = nullptr;
}

TEST(VersionManager, AForgottenCachedArchiveFallsBackToTheBuiltInTables) {
    VersionWorld w("");
    // The preferences remember archive 15, but no cache/15.refs exists in this new data folder.
    engine::PlayerPrefs::SetString("resfilename", "15");
    engine::PlayerPrefs::SetInt("builtinrefversion", 15);
    ClientVersion::Initialize();
    EXPECT_EQ(ClientVersion::CurrRefVersion, 15);
    // Finds the remembered archive missing and sets the version to 0, though the name stays "15".
    // From then on GetCacheData returns the built-in tables.
    VersionManager::Instance().CheckDownLoadVersion();
    EXPECT_EQ(ClientVersion::CurrRefVersion, 0);
    EXPECT_EQ(ClientVersion::RefVersionName, "15");
    EXPECT_EQ(ResourceManager::GetCacheData(), engine::Resources::LoadBytes("Data/table"));
}

TEST(VersionManager, ABadListIsRefusedAloneAndNotFetchedAgainInThatVersion) {
    VersionWorld w("0,9");
    w.builtIn.Write("Android/9.av", "9,base.bundle,1,h");
    const std::string archive = Archive(7);
    // The first line of 12.av is good and the second holds a name that climbs out of its folder.
    // One such line refuses the whole list, so cats.bundle keeps the version from list 11.
    FileServer files(std::map<std::string, std::string>{{"/files/7.refs", archive},
                                                      {"/files/12.av", "12,cats.bundle,3,abc\n12,../x,1,h"}});
    // The list accepted at an earlier start.
    w.data.Write("cache/11.av", "11,cats.bundle,2,abc");
    // 11 is above the built-in 9, so Initialize keeps it and cache/11.av is the list handed over
    // after the built-in one.
    engine::PlayerPrefs::SetInt("builtinabversion", 11);
    ClientVersion::Initialize();
    // The second pass stands for the next start: the refusal must be remembered, so the request
    // count is still 1 and the warning gives the earlier refusal as its reason.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        engine::LogCapture log;
        VersionWorld::Run run = w.Load(30, files.Url("/files/7.refs"), files.Url("/files/12.av"));
        EXPECT_EQ(run.end, true) << "the other files stay as served";
        EXPECT_EQ(run.tables, std::vector<std::string>{archive});
        ASSERT_EQ(run.assetLists.size(), 2u);
        EXPECT_TRUE(run.assetLists[0].first);
        EXPECT_EQ(run.assetLists[1], (std::pair<bool, std::string>{false, "11,cats.bundle,2,abc"}))
            << "the list accepted before stays in use";
        EXPECT_EQ(ClientVersion::CurrABVersion, 11);
        EXPECT_FALSE(std::filesystem::exists(w.data.path() / "cache" / "12.av"));
        EXPECT_EQ(files.hits["/files/12.av"], 1) << "a refused version is fetched once";
        EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, start == 0 ? "line 2" : "was refused before"));
    }
}

TEST(VersionManager, ARefusedArchiveIsNotFetchedAgainAndServerNamedFileAddressesAreRefused) {
    VersionWorld w("");
    FileServer files(std::map<std::string, std::string>{{"/bad/2.refs", "not an archive"}});
    ClientVersion::Initialize();
    for (int start = 0; start < 2; ++start) {
        // The server answers properly, but the content is no archive. Unlike a 503, this is not
        // tried again, in this run or in the next.
        VersionWorld::Run damaged = w.Load(0, files.Url("/bad/2.refs"), "");
        EXPECT_EQ(damaged.end, false);
        EXPECT_TRUE(damaged.tables.empty());
    }
    EXPECT_EQ(files.hits["/bad/2.refs"], 1) << "refused content is not retried nor fetched at the next start";
    EXPECT_FALSE(std::filesystem::exists(w.data.path() / "cache/2.refs"));

    w.data.Write("outside/5.refs", "ARCHIVE");
    VersionWorld::Run run = w.Load(0, "file://" + (w.data.path() / "outside" / "5.refs").string(), "");
    EXPECT_EQ(run.end, false);
    EXPECT_TRUE(run.tables.empty());
}

TEST(VersionManager, AListAddressNamingNoVersionKeepsTheBuiltInList) {
    VersionWorld w("0,9");
    w.builtIn.Write("Android/9.av", "9,base.bundle,1,h");
    ClientVersion::Initialize();
    engine::LogCapture log;
    // The name "latest" holds no version number. The ending .invalid is reserved and never
    // resolves, so the test can't reach a real host.
    VersionWorld::Run run = w.Load(0, "", "https://cdn.invalid/latest.av");
    EXPECT_EQ(run.end, true);
    ASSERT_EQ(run.assetLists.size(), 1u);
    EXPECT_EQ(run.assetLists[0], (std::pair<bool, std::string>{true, "9,base.bundle,1,h"}));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning,
                             "asset list address https://cdn.invalid/latest.av names no version; the built-in list 9.av is used"));
}

TEST(VersionManager, ASilentServerIsWaitedForWithinTheTimeOuts) {
    VersionWorld w("");
    FileServer files(std::map<std::string, std::string>{{"/slow/5.refs", Archive(5)}, {"/slow/6.av", "6,a.bundle,1,h"}});
    // Longer than each time-out set below, so no try can finish.
    files.delaysMs = {{"/slow/5.refs", 3000}, {"/slow/6.av", 3000}};
    ClientVersion::Initialize();
    using VM = VersionManager;
    // The time-outs are static, so they are saved and put back before the checks. Nothing in
    // between can leave the test early.
    const int saved[] = {VM::tryTimeoutMs, VM::kindTimeoutMs, VM::runTimeoutMs};
    // With 400 ms a try and 600 ms for the file, the second try starts after about 400 ms and is
    // cut off some 200 ms later. The run thus ends in failure long before the first 3 s answer
    // would come.
    VM::tryTimeoutMs = 400;
    VM::kindTimeoutMs = 600;
    VM::runTimeoutMs = 700;
    const auto began = std::chrono::steady_clock::now();
    VersionWorld::Run run = w.Load(0, files.Url("/slow/5.refs"), files.Url("/slow/6.av"));
    const auto waited = std::chrono::steady_clock::now() - began;
    VM::tryTimeoutMs = saved[0];
    VM::kindTimeoutMs = saved[1];
    VM::runTimeoutMs = saved[2];
    EXPECT_EQ(run.end, false);
    EXPECT_EQ(files.hits["/slow/5.refs"], 2) << "a second try within the file's time-out";
    EXPECT_LT(waited, std::chrono::milliseconds(2000)) << "not the server's 3 s per try";
}

TEST(VersionManager, ARelativeDataFolderStillReadsItsCachedCopies) {
    TempFolder work;
    // The working directory belongs to the whole process. It is set back before the temporary
    // folder is removed, since some systems can't delete the current directory.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(work.path());
    {
        // The world lives in this inner scope, so it is destroyed while "relative" still means the
        // folder inside work.
        engine::WorldOptions options;
        options.services.dataFolder = "relative";
        engine::World world(options);
        EXPECT_TRUE(std::filesystem::path(VersionManager::GetVersionFilePath()).is_absolute());
    }
    std::filesystem::current_path(before);
}

TEST(VersionManager, OnlyHttpAddressesAreFetchedAndDamagedFilesAreNeitherUsedNorCached) {
    VersionWorld w("");
    TempFolder local;
    // A real archive, so a failure to load it can only come from its address and not from its
    // content.
    local.Write("4.refs", Archive(4));
    const std::string good = Archive(3);
    FileServer files(std::map<std::string, std::string>{{"/good/3.refs", good}});
    ClientVersion::Initialize();

    // A server-given local address is refused, twice, and nothing is read or cached.
    VersionWorld::Run local_run = w.Load(0, "file://" + (local.path() / "4.refs").string(), "");
    EXPECT_EQ(local_run.end, false);
    EXPECT_TRUE(local_run.tables.empty());
    EXPECT_FALSE(std::filesystem::exists(w.data.path() / "cache/4.refs"));

    // A damaged cached copy is removed and fetched again.
    w.data.Write("cache/3.refs", good.substr(0, good.size() / 2));
    VersionWorld::Run refetched = w.Load(0, files.Url("/good/3.refs"), "");
    EXPECT_EQ(refetched.end, true);
    EXPECT_EQ(refetched.tables, std::vector<std::string>{good});
    // Had the halved copy been accepted, there would be no request at all; one request shows that
    // it was rejected and replaced. The cached file is whole again below.
    EXPECT_EQ(files.hits["/good/3.refs"], 1);
    EXPECT_EQ(w.data.Read("cache/3.refs"), good);
}
