#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Camera.h"
#include "ui/framework/UIPopupPanel.h"

// Makes every screen once, on first demand, from its template "UI/Prefabs/<name>" (the name is
// the panel's class name), and hands out that same panel for the rest of the run. Panels come
// back inactive and unshown; the popup manager shows them. Knows the UI camera, under which
// panels are placed.
class PrefabManager : public MonoSingleton<PrefabManager> {
public:
    static constexpr const char* PLAYERPREFS_NOTCH_OFFSET = "playerprefs_notch_offset";
    static constexpr const char* TemplateFolder = "UI/Prefabs";

    // The UI camera; may be set on the scene object, else found at creation.
    engine::Ref<widgets::Camera> UI2DCamera;
    engine::Ref<engine::Transform> tranUI2DCamear;
    // Nothing raises it.
    std::function<void(float, bool)> onChangeNotchOffset;

    template <class Self = PrefabManager>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("UI2DCamera", &Self::UI2DCamera),
                                 engine::F("tranUI2DCamear", &Self::tranUI2DCamear));
    }

    // The single panel of that name (the class name when empty), made on first demand under
    // `parent` (default: the UI camera) at `pos` (default: zero). Nothing, with an error in the
    // log, when the template is missing or has no T at its root (nothing is kept, a later call
    // tries again), and when the name belongs to a panel of another class.
    template <class T>
    T* Get(std::string_view name = {}, engine::Transform* parent = nullptr, std::optional<engine::Vector3> pos = {}) {
        const std::string_view key = name.empty() ? std::string_view(TypeKey<T>()) : name;
        if (auto it = m_dicPopupPanel.find(key); it != m_dicPopupPanel.end()) {
            if (UIPopupPanel* panel = it->second.get()) return dynamic_cast<T*>(panel);
            m_dicPopupPanel.erase(it);  // destroyed with its scene: made again
        }
        T* made = Make<T>(std::string(key), parent, pos);
        if (made) m_dicPopupPanel[std::string(key)] = made;
        return made;
    }

    // The panel already made under that name (the class name when empty); nothing is made.
    template <class T>
    T* Find(std::string_view name = {}) const {
        const std::string_view key = name.empty() ? std::string_view(TypeKey<T>()) : name;
        const auto it = m_dicPopupPanel.find(key);
        return it == m_dicPopupPanel.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }

    // The same factory for plain components, over its own map.
    template <class T>
    T* GetPrefab(std::string_view name = {}, engine::Transform* parent = nullptr, std::optional<engine::Vector3> pos = {}) {
        const std::string_view key = name.empty() ? std::string_view(TypeKey<T>()) : name;
        if (auto it = m_dicPrefab.find(key); it != m_dicPrefab.end()) {
            if (engine::Component* c = it->second.get()) return dynamic_cast<T*>(c);
            m_dicPrefab.erase(it);
        }
        T* made = Make<T>(std::string(key), parent, pos);
        if (made) m_dicPrefab[std::string(key)] = made;
        return made;
    }

    void Init();

    float NotchOffset();
    void SetNotchOffset(float value);

    // The panel classes that the game makes through Get; each must have a template. A panel's
    // registration (RegisterPanel in ui/UiTypes.cpp) adds its name, and Init reports every one whose template is
    // missing, so a missing screen shows up as a clear error at start.
    static bool ExpectTemplate(std::string_view name);
    static const std::vector<std::string>& ExpectedTemplates();
    // The names in ExpectedTemplates without a template; each is logged as an error.
    static std::vector<std::string> CheckTemplates();

protected:
    void OnAwake() override { Init(); }

private:
    // The class name a panel is kept under when no name is given, worked out once per class:
    // Get and Find run every frame or at every coin change and must not build a name each time.
    template <class T>
    static const std::string& TypeKey() {
        static const std::string key = engine::ShortTypeName<T>();
        return key;
    }
    template <class T>
    T* Make(const std::string& key, engine::Transform* parent, std::optional<engine::Vector3> pos) {
        engine::GameObject* clone = Instantiate(key, parent, pos);
        if (!clone) return nullptr;
        T* component = clone->GetComponent<T>();
        if (!component) {
            Reject(*clone, key, engine::ShortTypeName<T>());
            return nullptr;
        }
        clone->SetActive(false);
        return component;
    }
    engine::GameObject* Instantiate(const std::string& key, engine::Transform* parent, std::optional<engine::Vector3> pos);
    static void Reject(engine::GameObject& clone, const std::string& key, const std::string& type);

    std::optional<float> m_notchOffset;
    std::map<std::string, engine::Ref<UIPopupPanel>, std::less<>> m_dicPopupPanel;
    std::map<std::string, engine::Ref<engine::Component>, std::less<>> m_dicPrefab;
};
