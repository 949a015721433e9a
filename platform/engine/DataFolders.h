#pragma once
#include <filesystem>

namespace engine {

// Where the built-in content is, found at run time so that a moved or copied checkout uses its
// own: the build folder holds "whisk-build-root.txt" (written when the build is configured)
// with the path from the build folder to the source folder, relative, and the program looks
// for it in its own folder and the folders above. The environment variables WHISK_DATA_DIR
// and WHISK_GENERATED_DATA_DIR, when set, name the folders instead.
class DataFolders {
public:
    // The authored content: "<source>/data".
    static const std::filesystem::path& BuiltIn();
    // The content the build generates (the packed table archive): "<build>/generated-data".
    static const std::filesystem::path& Generated();
    // The build folder found, or an empty path when the program runs outside a build.
    static const std::filesystem::path& BuildRoot();

    static constexpr const char* MarkerFile = "whisk-build-root.txt";
};

}  // namespace engine
