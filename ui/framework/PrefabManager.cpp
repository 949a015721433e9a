/*
 * Clones panel templates by name, under the UI camera unless the caller gives a parent, and checks
 * that the expected templates exist. Names gathered through ExpectTemplate are looked up in the
 * resources when Init runs. The header's factory calls Instantiate, then Reject when the clone
 * lacks the wanted component.
 */
#include "ui/framework/PrefabManager.h"

#include "core/helpers/UIUtility.h"
#include "core/helpers/Utility.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/World.h"
#include "platform/widgets/Root.h"

namespace {
// A function-local static is built on first use, so names can be added during static
// initialisation of other source files.
std::vector<std::string>& Expected() {
    static std::vector<std::string> names;
    return names;
}
std::string PathOf(std::string_view name) { return std::string(PrefabManager::TemplateFolder) + "/" + std::string(name); }
}  // namespace

void PrefabManager::Init() {
    if (!UI2DCamera)
        if (widgets::Root* root = engine::FindObjectOfType<widgets::Root>())
            UI2DCamera = root->GetComponentInChildren<widgets::Camera>();
    if (UI2DCamera) tranUI2DCamear = &UI2DCamera->transform();
    // Looks the manager up at each call, without creating one, so no captured pointer can outlive
    // it.
    UIUtility::interfaceCamera = [] {
        PrefabManager* manager = PrefabManager::Instance_noneCreate();
        return manager ? manager->UI2DCamera.get() : nullptr;
    };
    CheckTemplates();
}

engine::GameObject* PrefabManager::Instantiate(const std::string& key, engine::Transform* parent,
                                               std::optional<engine::Vector3> pos) {
    const std::string path = PathOf(key);
    engine::GameObject* clone =
        Utility::InstantiatePanel(path, parent ? parent : tranUI2DCamear.get(), pos.value_or(engine::Vector3::zero()));
    if (!clone) engine::Log::Error("PrefabManager: no template \"" + path + "\" for the panel " + key);
    return clone;
}

void PrefabManager::Reject(engine::GameObject& clone, const std::string& key, const std::string& type) {
    engine::Log::Error("PrefabManager: the template \"" + PathOf(key) + "\" has no " + type + " at its root");
    engine::DestroyImmediate(&clone);
}

float PrefabManager::NotchOffset() {
    // The optional tells "not read yet" from a stored offset of 0, so the preferences are read
    // once.
    if (!m_notchOffset) m_notchOffset = engine::PlayerPrefs::GetFloat(PLAYERPREFS_NOTCH_OFFSET, 0);
    return *m_notchOffset;
}

void PrefabManager::SetNotchOffset(float value) {
    m_notchOffset = value;
    engine::PlayerPrefs::SetFloat(PLAYERPREFS_NOTCH_OFFSET, value);
}

bool PrefabManager::ExpectTemplate(std::string_view name) {
    for (const std::string& n : Expected())
        if (n == name) return true;
    Expected().emplace_back(name);
    // True for a duplicate as well, so the result does not tell whether the name was new.
    return true;
}

const std::vector<std::string>& PrefabManager::ExpectedTemplates() { return Expected(); }

std::vector<std::string> PrefabManager::CheckTemplates() {
    std::vector<std::string> missing;
    for (const std::string& name : Expected())
        if (!engine::Resources::Find(PathOf(name))) {
            engine::Log::Error("PrefabManager: the panel " + name + " has no template \"" + PathOf(name) + "\"");
            missing.push_back(name);
        }
    return missing;
}
