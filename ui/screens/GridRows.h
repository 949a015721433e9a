#pragma once
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The rows of a list laid out by a toolkit grid or table.
struct GridRows {
    // Takes every child out of `parent` at once and destroys it at the end of the frame, so a
    // layout made in the same frame sees only the new rows.
    static void Clear(engine::Transform* parent);
    // Places `row` under `parent` at local position zero, no rotation and unit scale.
    static void Attach(engine::GameObject& row, engine::Transform* parent);
    // An active copy of the built-in template at `path` placed under `parent`; nothing when the
    // template is missing.
    static engine::GameObject* AddFromTemplate(std::string_view path, engine::Transform* parent);
};
