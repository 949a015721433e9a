#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// State shared by the field readers while one scene or template tree is built: references
// by path are collected here and resolved once the whole tree exists.
class LoadContext {
public:
    explicit LoadContext(std::string source) : owned_(std::move(source)), source_(owned_) {}
    // A source name held without a copy: the context lives within the call it was given to
    // (an instance of a template names the template's path).
    struct Borrowed {
        std::string_view source;
    };
    explicit LoadContext(Borrowed source) : source_(source.source) {}
    // Errors are kept in `kept` (the messages without the source) instead of logged, for a
    // reader that reports them later, and again each time its result is asked for.
    LoadContext(Borrowed source, std::vector<std::string>& kept) : source_(source.source), kept_(&kept) {}
    // Not copied nor moved: the name may be its own.
    LoadContext(const LoadContext&) = delete;
    LoadContext& operator=(const LoadContext&) = delete;

    // `apply` receives the object at `path` (nullptr when nothing is there).
    void AddFixup(std::string path, std::function<void(GameObject*)> apply) {
        fixups_.push_back({std::move(path), std::move(apply)});
    }
    // Resolves every collected path against the roots of the tree.
    void ResolveAgainst(std::span<GameObject* const> roots);
    // The same for a tree of one root (a template's instance).
    void ResolveAgainst(GameObject& root) {
        GameObject* const roots[] = {&root};
        ResolveAgainst(roots);
    }

    // Where the tree comes from, for error messages.
    std::string_view source() const { return source_; }
    void Error(const std::string& message);
    int errorCount() const { return errors_; }

private:
    struct Fixup {
        std::string path;
        std::function<void(GameObject*)> apply;
    };
    std::string owned_;
    std::string_view source_;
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
