#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/bundles/AssetManager.h"
#include "platform/bundles/BundleHash.h"
#include "platform/bundles/BundleWriter.h"
#include "platform/engine/World.h"
#include "platform/web/HttpClient.h"
#include "support/TempFolder.h"
#include "tests/refdata/ArchiveFixture.h"

// A world whose streaming-assets folder is a temporary one, with helpers that pack small
// bundles of texture handles and install an asset list naming them.
class BundleWorld {
public:
    BundleWorld() {
        engine::WorldOptions options;
        options.services.dataFolder = data.path();
        options.services.streamingAssetsFolder = streaming.path();
        world = std::make_unique<engine::World>(options);
    }
    ~BundleWorld() { web::HttpClient::WaitForAll(); }

    static std::string Pack(const std::string& name, const std::vector<std::string>& textures) {
        std::vector<bundles::BundleWriter::Entry> entries;
        for (const std::string& t : textures) entries.emplace_back("textures/" + t + ".json", R"({"width":4,"height":2})");
        std::string error;
        return bundles::BundleWriter::Write(name, {}, entries, error);
    }
    // A zip of exactly these entries (no header added): for malformed bundles.
    static std::string PackRaw(const std::vector<std::pair<std::string, std::string>>& entries) {
        return testing_refdata::MakePlainZip(entries);
    }
    // Writes the bundle into the built-in folder; answers its list line.
    std::string AddBuiltIn(const std::string& name, const std::vector<std::string>& textures) {
        const std::string bytes = Pack(name, textures);
        streaming.Write("Android/" + name + ".bundle", bytes);
        return Line(1, name, bytes, textures);
    }
    static std::string Line(int version, const std::string& name, const std::string& bytes,
                            const std::vector<std::string>& textures) {
        std::string names;
        for (const std::string& t : textures) names += (names.empty() ? "" : ":") + t;
        return std::to_string(version) + "," + name + ".bundle,1," + bundles::BundleHash::Of(bytes) + "," + names + "\n";
    }
    static std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

    YARQAssets::AssetManager& assets() { return YARQAssets::AssetManager::Instance(); }
    void Frames(int n) { world->RunFrames(n); }

    TempFolder data;
    TempFolder streaming;
    std::unique_ptr<engine::World> world;
};

// Records every texture answer: (full name, texture name or "" for none).
struct Answers {
    std::vector<std::pair<std::string, std::string>> got;
    void OnImage(bool, const std::string& name, const YARQAssets::AssetPtr& img) {
        got.emplace_back(name, img ? img->name : "");
    }
    YARQAssets::delegateImageLoading Callback() { return YARQAssets::delegateImageLoading::Of<&Answers::OnImage>(this); }
};
