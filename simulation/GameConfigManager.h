#pragma once
#include "core/singletons/MonoSingleton.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "simulation/DirectionalLight.h"
#include "simulation/SkyboxData.h"

// Visual tuning values of the main scene: the day-and-night sky and light, the night threshold,
// and sizes of the menu icon and widgets. Its values come from the scene; one made on demand
// would hold no sky or light data.
class GameConfigManager : public MonoSingleton<GameConfigManager> {
public:
    // The menu icon's arrow, also when the scene has no GameConfigManager.
    static constexpr float DefaultArrowTotalPlayTime = 0.9f;
    static constexpr float DefaultMinArrowCufoff = 0.153f;

    template <class G = GameConfigManager>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("_iconSize", &G::_iconSize), engine::F("_menuOffset", &G::_menuOffset),
                                 engine::F("_menuSize", &G::_menuSize),
                                 engine::F("_catPrepaerUIOffset", &G::_catPrepaerUIOffset),
                                 engine::F("_skybox", &G::_skybox), engine::F("_lightData", &G::_lightData),
                                 engine::F("_startParticle", &G::_startParticle),
                                 engine::F("_arrowTotalPlayTime", &G::_arrowTotalPlayTime),
                                 engine::F("_minArrowCufoff", &G::_minArrowCufoff));
    }

    engine::Vector3 IconSize() const { return _iconSize; }
    engine::Vector3 MenuOffset() const { return _menuOffset; }
    engine::Vector3 MenuSize() const { return _menuSize; }
    engine::Vector2 CatPrepaerUIOffset() const { return _catPrepaerUIOffset; }
    const SkyboxData& Skybox() const { return _skybox; }
    const DirectionalLight& LightData() const { return _lightData; }
    float StartParticle() const { return _startParticle; }
    float ArrowTotalPlayTime() const { return _arrowTotalPlayTime; }
    float MinArrowCufoff() const { return _minArrowCufoff; }

private:
    engine::Vector3 _iconSize{1, 1, 1};
    engine::Vector3 _menuOffset{0, 0, 0};
    engine::Vector3 _menuSize{1, 1, 1};
    engine::Vector2 _catPrepaerUIOffset{0, 0};
    SkyboxData _skybox;
    DirectionalLight _lightData;
    float _startParticle = 0.5f;
    float _arrowTotalPlayTime = DefaultArrowTotalPlayTime;
    float _minArrowCufoff = DefaultMinArrowCufoff;
};
