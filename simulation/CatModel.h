#pragma once
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "refdata/CatType.h"
#include "refdata/records/CRefCat.h"

// A cat's looks: its own material on the cat shader, the part textures of its look row
// (requested by name, the cat hidden until the first look has answered), its face, its
// facing, and its spawn and level-up particles.
class CatModel {
public:
    enum class FaceType { Normal = 0, Tired, Resting, Restored, NotBusy, Bored, Disappointed, Satisfied };

    static constexpr const char* ShaderName = "QZR/CatShader";

    engine::Ref<engine::GameObject> _modelObject;
    engine::Ref<engine::GameObject> _modelShadow;
    engine::Ref<engine::ParticleSystem> _spawnFx;
    engine::Ref<engine::ParticleSystem> _levelUpFx;
    engine::MaterialPtr _modelMaterial;
    CatType _type = CatType::Chef;
    const YARQ::ReferenceTable::CRefCat* _refCat = nullptr;
    float _facetime = -1;
    std::set<std::string> _loaddingPartsTexture;

    CatModel(engine::GameObject& cat, CatType type);

    void InitItemParts();
    void SetBody(const std::string& name);
    void SetHand(const std::string& name);
    void SetHead(const std::string& name);
    void SetNeck(const std::string& name);
    // An empty name or "-1" clears the carried dish.
    void SetCooking(const std::string& name);
    // A positive time makes the face temporary; it returns to Normal when the time is out. The
    // face worn, of the same look row, is asked for again every frame by waiting cats, so that
    // case is answered here.
    void SetFace(FaceType faceType, float time) {
        _facetime = time;
        if (_refCat && (faceType != _faceType || _refCat != _faceRow)) WearFace(faceType);
    }
    void SetUV(engine::Vector2 start, engine::Vector2 end);
    // True faces left (positive x scale of the model), false right.
    void SetLeft(bool value);
    // Most frames a cat's looks have nothing to do (no effect shown, the model shown, no timed
    // face): that is answered inline.
    void Update(float deltaTime) {
        if (_effectShown || !_modelShown || _facetime > 0) Step(deltaTime);
    }
    bool IsLoadComplete() const { return _loaddingPartsTexture.empty(); }
    void PlayLevelUpFX();
    void PlaySpawnFX();

private:
    enum class Part { Body, Hand, Head, Neck, Face, Cooking };
    void Request(Part part, const std::string& name);
    void OnAnswer(Part part, const std::string& requested, std::string_view texture);
    const YARQ::ReferenceTable::CRefCat* ChooseLook() const;
    const std::string& FaceName(FaceType face) const;
    void WearFace(FaceType faceType);
    // Hides effects that stopped, runs a timed face out and shows the model once loaded.
    void Step(float deltaTime);

    engine::Ref<engine::GameObject> _cat;
    // The texture being asked for and whether its answer came while asking (an asset already
    // loaded answers at once), so that only a texture still to come is listed as loading.
    const std::string* _asking = nullptr;
    bool _askAnswered = false;
    // The objects that show the two effects (their particle systems' parents).
    engine::Ref<engine::GameObject> _spawnHolder;
    engine::Ref<engine::GameObject> _levelUpHolder;
    // The look row's text of the face asked for last, so that asking again for the face worn
    // requests nothing (rows stay in place for the run).
    const std::string* _faceNameSource = nullptr;
    // The face kind and look row asked for last (none yet: no row).
    FaceType _faceType = FaceType::Normal;
    const YARQ::ReferenceTable::CRefCat* _faceRow = nullptr;
    // Whether an effect holder was shown and may still be (so a frame without one reads
    // neither), and whether the model was shown once its looks had loaded. Only this class
    // shows and hides them.
    bool _effectShown = false;
    bool _modelShown = false;
};
