/*
 * Empties and fills list containers, with Attach giving each new row the same neutral placement.
 */
#include "ui/screens/GridRows.h"

#include <vector>

#include "core/helpers/Utility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

void GridRows::Clear(engine::Transform* parent) {
    if (!parent) return;
    // The children are collected first, because detaching them inside an index loop would shift
    // the remaining ones and skip some.
    std::vector<engine::Ref<engine::GameObject>> rows;
    for (int i = 0; i < parent->childCount(); ++i) rows.emplace_back(&parent->GetChild(i)->gameObject());
    for (const auto& row : rows) {
        if (!row) continue;
        row->transform().SetParent(nullptr, false);
        row->SetActive(false);
        engine::Destroy(row.get());
    }
}

void GridRows::Attach(engine::GameObject& row, engine::Transform* parent) {
    engine::Transform& t = row.transform();
    // The parent is set first, since the local values below are relative to it.
    t.SetParent(parent, false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(engine::Quaternion::identity());
    t.SetLocalScale({1, 1, 1});
}

engine::GameObject* GridRows::AddFromTemplate(std::string_view path, engine::Transform* parent) {
    engine::GameObject* row = Utility::InstantiatePanel(path, parent, {0, 0, 0});
    if (!row) return nullptr;
    // Resets the copy's rotation and scale too, before it is shown.
    Attach(*row, parent);
    row->SetActive(true);
    return row;
}
