/*
 * Keeps one floating icon per menu board. SetState creates it the first time Activate succeeds in
 * doing so; until then UpdateMenuIcon and ChangeTutorialStep find an empty _menuIcon and do
 * nothing.
 */
#include "simulation/BuildingMenu.h"

#include "platform/engine/Log.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "simulation/Stage.h"

void BuildingMenu::UpdateMenuIcon() {
    if (MenuIcon* icon = _menuIcon.get()) icon->Referesh();
}

void BuildingMenu::Init() {
    Building::Init();
    UpdateMenuIcon();
}

void BuildingMenu::ChangeTutorialStep() {
    if (MenuIcon* icon = _menuIcon.get()) icon->TutorialRefresh();
}

void BuildingMenu::SetState(BuildingState state, bool isSave) {
    Building::SetState(state, isSave);
    // An icon already held ends the call here, so repeating Activate does not make a second one.
    if (state != BuildingState::Activate || _menuIcon) return;
    const std::shared_ptr<const engine::Template> made = engine::Template::Load(MenuIconTemplate);
    if (!made) return;
    Stage* stage = Stage::Instance_noneCreate();
    engine::GameObject* copy = engine::Instantiate(made.get(), stage ? stage->StageObjectParent() : nullptr);
    if (!copy) return;
    copy->transform().SetLocalPosition(transform().position());
    copy->transform().SetLocalRotation(engine::Quaternion::identity());
    copy->transform().SetLocalScale(engine::Vector3::one());
    _menuIcon = copy->GetComponent<MenuIcon>();
    // A copy without a MenuIcon is destroyed and _menuIcon stays empty, so a later Activate tries
    // the template again.
    if (!_menuIcon) {
        engine::Log::Error(std::string(MenuIconTemplate) + ": the template carries no MenuIcon");
        engine::DestroyImmediate(copy);
        return;
    }
    _menuIcon->SetBuildingMenu(this);
    _menuIcon->TutorialRefresh();
}
