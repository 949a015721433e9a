#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// State shared by the field readers while one scene or template tree is built: references
// by path are collected here and resolved once the whole tree exists.
class LoadContext {
public:
    explicit LoadContext(std::string source) : source_(std::move(source)) {}
    // Errors are kept in `kept` (the messages without the source) instead of logged, for a
    // reader that reports them later, and again each time its result is asked for.
    LoadContext(std::string source, std::vector<std::string>& kept) : source_(std::move(source)), kept_(&kept) {}

    // `apply` receives the object at `path` (nullptr when nothing is there).
    void AddFixup(std::string path, std::function<void(GameObject*)> apply) {
        fixups_.push_back({std::move(path), std::move(apply)});
    }
    // Resolves every collected path against the roots of the tree.
    void ResolveAgainst(const std::vector<GameObject*>& roots);

    // Where the tree comes from, for error messages.
    const std::string& source() const { return source_; }
    void Error(const std::string& message);
    int errorCount() const { return errors_; }

private:
    struct Fixup {
        std::string path;
        std::function<void(GameObject*)> apply;
    };
    std::string source_;
    std::vector<std::string>* kept_ = nullptr;
    std::vector<Fixup> fixups_;
    int errors_ = 0;
};

// State shared by the field writers: references into the tree under `root` are written as
// paths, references outside it as handles.
struct SaveContext {
    const GameObject* root = nullptr;
};

}  // namespace engine
