#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The packer of the built-in asset bundles: every folder data/bundles/<name>/ becomes the
// bundle "<streaming>/Android/<name>.bundle". Authored form: the folders of the bundle form
// (textures/, templates/, texts/, audio/, animations/, materials/, scenes/), one file per asset
// (docs/bundles.md). It also writes the built-in asset list "<streaming>/Android/1.av" (every
// bundle at version 1, its lookup column the bundle's asset names), the built-in copy of the
// table archive "<streaming>/1.refs" and the built-in version record (the resource "Android",
// "1,1").
namespace bundlepacker {

struct PackError {
    std::string file;
    std::string message;
    std::string ToString() const { return file + ": " + message; }
};

struct PackOptions {
    std::filesystem::path bundlesFolder;    // data/bundles
    std::filesystem::path tableArchive;     // the packed table archive to copy
    std::filesystem::path streamingFolder;  // <generated>/streaming
    std::filesystem::path versionRecord;    // <generated>/resources/Android.txt
};

inline constexpr int kBuiltInVersion = 1;

// Packs everything; returns the errors (nothing is written when there are any).
std::vector<PackError> PackBundles(const PackOptions& options);

}  // namespace bundlepacker
