/*
 * Dresses a cat by picking a look row for its kind, asking for two textures per part and setting
 * each one on the cat's own material as it answers. Names still awaited sit in
 * _loaddingPartsTexture, and the model stays hidden until that set is empty. Answers may come
 * during the request or later, and both ways end in OnAnswer. Update then drives what is left over
 * time: showing the model, ending timed faces and hiding effects that have finished. The
 * constructor runs the first InitItemParts, after the material and the child objects are in place.
 */
#include "simulation/CatModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "content/versions/ResourceManager.h"
#include "core/numbers/ListRandom.h"
#include "core/helpers/Utility.h"
#include "core/singletons/CSingleton.h"
#include "platform/engine/Log.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "refdata/CReferenceManager.h"
#include "simulation/ActCustomer.h"
#include "simulation/ActServer.h"
#include "simulation/Stage.h"

namespace {

using YARQ::ReferenceTable::CRefCat;
using YARQ::ReferenceTable::CReferenceManager;
using YARQ::ReferenceTable::References;

struct PartProperties {
    const char* texture;
    const char* normal;
    void (*loader)(const std::string&, const ResourceManager::RequestCallback&);
};

// Indexed by the number of the Part enum, with no range check: Body is row 0 and Cooking row 5. A
// new part needs its row at the same position as its enumerator.
const PartProperties& Properties(int part) {
    static const PartProperties table[] = {
        {"_Body", "_BodyNormal", &ResourceManager::GetCatBody},
        {"_Hand", "_HandNormal", &ResourceManager::GetCatHand},
        {"_Head", "_HeadNormal", &ResourceManager::GetCatHead},
        {"_Neck", "_NeckNormal", &ResourceManager::GetCatNeck},
        {"_Face", "_FaceNormal", &ResourceManager::GetCatFace},
        {"_Cooking", "_CookingNormal", &ResourceManager::GetCatCooking},
    };
    return table[part];
}

bool NamesNothing(const std::string& name) { return name.empty() || name == "-1"; }

// The two textures asked for a look name, "<name>_D" and "<name>_N", made once per name for the
// run: a look change asks with them, and an answer still to come holds on to them, without a
// copy.
const std::array<std::string, 2>& TextureNames(const std::string& name) {
    // Growing an unordered_map moves none of its elements, and nothing is erased here, so pointers
    // to these strings stay good for requests that are still waiting.
    static std::unordered_map<std::string, std::array<std::string, 2>> names;
    auto it = names.find(name);
    if (it == names.end()) it = names.emplace(name, std::array<std::string, 2>{name + "_D", name + "_N"}).first;
    return it->second;
}

// The first descendant of that name, depth first.
engine::GameObject* Child(engine::GameObject& cat, const char* name) {
    engine::Transform* child = ::Utility::FindChildByName(&cat.transform(), name);
    return child ? &child->gameObject() : nullptr;
}

}  // namespace

// The type argument is not used: the kind is read from the actor component on the cat or above it.
// That component must therefore exist, with its catType set, before the model is made; with
// neither actor found, _type keeps its default, Chef.
CatModel::CatModel(engine::GameObject& cat, CatType /*type*/) : _cat(&cat) {
    if (auto* customer = cat.GetComponentInParent<ActCustomer>()) _type = customer->catType;
    else if (auto* server = cat.GetComponentInParent<ActServer>()) _type = server->catType;
    _modelObject = Child(cat, "Model");
    _modelMaterial = std::make_shared<engine::Material>();
    _modelMaterial->name = ShaderName;
    _modelMaterial->shader = ShaderName;
    if (_modelObject)
        if (auto* renderer = _modelObject->GetComponent<engine::Renderer>()) renderer->sharedMaterial = _modelMaterial;
    _modelShadow = Child(cat, "Shadow");
    struct Effect {
        const char* name;
        engine::Ref<engine::ParticleSystem>* fx;
        engine::Ref<engine::GameObject>* holder;
    };
    // The holder is the parent of the particle system, which need not be the named child itself.
    // It starts hidden and is switched on by the Play methods.
    for (const Effect& effect : {Effect{"Spawn", &_spawnFx, &_spawnHolder}, Effect{"LevelUp", &_levelUpFx, &_levelUpHolder}})
        if (engine::GameObject* child = Child(cat, effect.name))
            if (engine::ParticleSystem* fx = child->GetComponentInChildren<engine::ParticleSystem>(true)) {
                *effect.fx = fx;
                *effect.holder = &fx->transform().parent()->gameObject();
                (*effect.holder)->SetActive(false);
            }
    InitItemParts();
}

const CRefCat* CatModel::ChooseLook() const {
    const auto& cats = References().GetRefCats();
    // Chef and Waiter looks come from the current stage's row, so without a stage they have none.
    // Master takes the first row of its kind and customers draw one, neither needing a stage.
    const Stage* stage = Stage::Instance_noneCreate();
    const auto* stageRow = stage ? stage->RefStageData() : nullptr;
    switch (_type) {
        case CatType::Master:
            for (const auto& [id, row] : cats)
                if (row->CatType() == static_cast<int>(CatType::Master)) return row.get();
            return nullptr;
        case CatType::Chef: return stageRow ? References().FindRefCat(stageRow->ChefID()) : nullptr;
        case CatType::Waiter: return stageRow ? References().FindRefCat(stageRow->AlbaID()) : nullptr;
        default: {
            // A draw among the customer rows, counted first so that no list of them is made.
            const auto isCustomer = [](const auto& entry) {
                return entry.second->CatType() == static_cast<int>(CatType::Customer);
            };
            const auto customers = std::count_if(cats.begin(), cats.end(), isCustomer);
            if (customers == 0) return nullptr;
            // k counts down on customer rows only, as && tests the kind first: with k = 2, two
            // customer rows are passed over and the third is returned, whatever other kinds lie
            // between them.
            int k = ShuffleRandom::ListRandom::GetRandomInt("CatModel", 1, 0, static_cast<int>(customers));
            for (const auto& entry : cats)
                if (isCustomer(entry) && k-- == 0) return entry.second.get();
            return nullptr;
        }
    }
}

// Hides the model and clears _modelShown before any request is made, so that Update goes on
// calling Step until the new look has answered.
void CatModel::InitItemParts() {
    if (_modelObject) _modelObject->SetActive(false);
    _modelShown = false;
    if (_modelShadow) _modelShadow->SetActive(false);
    _refCat = ChooseLook();
    // Without a row nothing is requested, so if no earlier name is pending the next Update shows
    // the model as it is.
    if (!_refCat) {
        engine::Log::Warning(std::string("no look row for a ") + std::string(CatTypeName(_type)) +
                             " cat: it wears the template's textures");
        return;
    }
    SetBody(_refCat->CatBody());
    SetHand(_refCat->CatHand());
    SetHead(_refCat->CatHead());
    SetNeck(_refCat->CatNeck());
    // On the first run _faceRow is still null and so differs from _refCat. That is what gets the
    // Normal face requested although _faceType already holds Normal.
    SetFace(FaceType::Normal, -1);
}

void CatModel::SetBody(const std::string& name) { Request(Part::Body, name); }
void CatModel::SetHand(const std::string& name) { Request(Part::Hand, name); }
void CatModel::SetHead(const std::string& name) { Request(Part::Head, name); }
void CatModel::SetNeck(const std::string& name) { Request(Part::Neck, name); }

void CatModel::SetCooking(const std::string& name) {
    // Request ignores such names, which would leave the last dish in place, so the texture is
    // emptied here.
    if (NamesNothing(name)) {
        if (_modelMaterial) _modelMaterial->SetTexture(Properties(static_cast<int>(Part::Cooking)).texture, "");
        return;
    }
    Request(Part::Cooking, name);
}

// Needs a look row; SetFace checks for one before it calls WearFace. The result refers to the
// row's own text, whose address WearFace keeps.
const std::string& CatModel::FaceName(FaceType face) const {
    switch (face) {
        case FaceType::Tired: return _refCat->CatFaceTired();
        case FaceType::Resting: return _refCat->CatFaceResting();
        case FaceType::Restored: return _refCat->CatFaceRestored();
        case FaceType::NotBusy: return _refCat->CatFaceNotBusy();
        case FaceType::Bored: return _refCat->CatFaceBored();
        case FaceType::Disappointed: return _refCat->CatFaceDisappointed();
        case FaceType::Satisfied: return _refCat->CatFaceSatisfied();
        default: return _refCat->CatFaceDefault();
    }
}

void CatModel::WearFace(FaceType faceType) {
    // Kind and row are noted before the early return below. If Tired and Bored share one texture
    // name, changing between them requests nothing, yet SetFace still sees the new kind as worn.
    _faceType = faceType;
    _faceRow = _refCat;
    const std::string& name = FaceName(faceType);
    // The row's own text: the same one as last time needs no comparing, and another one is
    // compared with the last one's text, still in place (rows stay for the run).
    if (_faceNameSource && (&name == _faceNameSource || name == *_faceNameSource)) return;
    _faceNameSource = &name;
    Request(Part::Face, name);
}

void CatModel::Request(Part part, const std::string& name) {
    if (NamesNothing(name)) return;
    const PartProperties& properties = Properties(static_cast<int>(part));
    // A name "cat01" asks for "cat01_D" and then "cat01_N", each tracked as its own pending entry.
    for (const std::string& requested : TextureNames(name)) {
        // The previous values are put back at the end of the pass, so a Request made from within
        // an answer leaves the outer one's record intact.
        const std::string* outerAsking = std::exchange(_asking, &requested);
        const bool outerAnswered = std::exchange(_askAnswered, false);
        // A texture already held, or known to be missing, is the answer a request would give at
        // once, with no callback made.
        if (const ResourceManager::AssetPtr* held = ResourceManager::HeldAsset(requested))
            OnAnswer(part, requested, (*held)->name);
        else if (ResourceManager::KnownMissing(requested))
            OnAnswer(part, requested, {});
        else
            // Owned by the cat: an answer that comes after the cat is gone is dropped.
            properties.loader(requested, ResourceManager::RequestCallback(
                                             _cat.get(), [this, part, asked = &requested](
                                                             bool, const std::string&, AssetEnum,
                                                             const ResourceManager::AssetPtr& texture) {
                                                 OnAnswer(part, *asked,
                                                          texture ? std::string_view(texture->name) : std::string_view());
                                             }));
        // Listed only when no answer came during the call. OnAnswer has already done its erase by
        // then, so inserting an answered name would leave it pending and keep the model hidden.
        if (!_askAnswered) _loaddingPartsTexture.insert(requested);
        _asking = outerAsking;
        _askAnswered = outerAnswered;
    }
}

void CatModel::OnAnswer(Part part, const std::string& requested, std::string_view texture) {
    // Compared by text, so a late answer for another texture does not count as the answer to the
    // one being asked for now.
    if (_asking && *_asking == requested) _askAnswered = true;
    // An empty texture name means the asset was not found. The material keeps what it had, but the
    // name still leaves the pending set, so a missing texture cannot hold the cat hidden.
    if (!texture.empty() && _modelMaterial) {
        const PartProperties& properties = Properties(static_cast<int>(part));
        // The suffix added by TextureNames decides the slot: "cat01_N" goes to the normal map,
        // "cat01_D" to the main texture.
        const bool normal = requested.size() >= 2 && requested.compare(requested.size() - 2, 2, "_N") == 0;
        _modelMaterial->SetTexture(normal ? properties.normal : properties.texture, texture);
    }
    _loaddingPartsTexture.erase(requested);
}

void CatModel::SetUV(engine::Vector2 start, engine::Vector2 end) {
    static const engine::Material::Property startUV = engine::Material::PropertyId("_StartUV");
    static const engine::Material::Property endUV = engine::Material::PropertyId("_EndUV");
    if (!_modelMaterial) return;
    _modelMaterial->SetVector(startUV, engine::Vector4(start.x, start.y, 0, 0));
    _modelMaterial->SetVector(endUV, engine::Vector4(end.x, end.y, 0, 0));
}

void CatModel::SetLeft(bool value) {
    if (!_modelObject) return;
    engine::Transform& model = _modelObject->transform();
    engine::Vector3 scale = model.localScale();
    // Taking the absolute value first makes repeated calls harmless and keeps the size: a scale of
    // 1.5 gives 1.5 for left and -1.5 for right, whichever way the model faced before.
    scale.x = value ? std::fabs(scale.x) : -std::fabs(scale.x);
    model.SetLocalScale(scale);
}

void CatModel::Step(float deltaTime) {
    if (_effectShown) {
        // Cleared first and set again by any holder still playing, so the flag stays up while
        // either effect runs. If level-up has ended but spawn has not, only the level-up holder is
        // hidden.
        _effectShown = false;
        for (engine::GameObject* holder : {_levelUpHolder.get(), _spawnHolder.get()})
            if (holder && holder->activeSelf()) {
                const engine::ParticleSystem* fx = holder == _levelUpHolder.get() ? _levelUpFx.get() : _spawnFx.get();
                if (!fx || !fx->isPlaying()) holder->SetActive(false);
                else _effectShown = true;
            }
    }
    if (_modelShown) {
        // The time runs only while the model is shown, so a timed face set during loading keeps
        // its full length. With 0.5 left and steps of 0.2 it ends on the third step.
        if (_facetime > 0 && _modelObject) {
            _facetime -= deltaTime;
            if (_facetime <= 0) {
                _facetime = -1;
                SetFace(FaceType::Normal, -1);
            }
        }
    } else if (_modelObject && IsLoadComplete()) {
        _modelObject->SetActive(true);
        _modelShown = true;
        if (_modelShadow) _modelShadow->SetActive(true);
    }
}

void CatModel::PlayLevelUpFX() {
    if (!_levelUpHolder) return;
    _levelUpHolder->SetActive(true);
    // Without this flag Update could skip Step, and the holder would stay active after its
    // particles stop.
    _effectShown = true;
}

void CatModel::PlaySpawnFX() {
    if (!_spawnHolder) return;
    _spawnHolder->SetActive(true);
    _effectShown = true;
}
