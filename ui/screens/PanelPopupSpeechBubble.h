#pragma once
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "simulation/SpeechPanel.h"
#include "ui/framework/UIPopupPanel.h"
#include "ui/screens/BtnSpeechBubble.h"
#include "ui/screens/PrepareBuilding.h"
#include "ui/screens/PrepareCat.h"

class Building;

// The overlay that owns every decoration following the restaurant: one pooled speech bubble
// per target object and one box marker per building id and per staff actor id. It is never
// shown through the popup manager: each show call activates it when it is inactive. The pool
// only grows, to the most bubbles in use at once; markers are destroyed when hidden, and a
// marker whose target has gone leaves its map.
class PanelPopupSpeechBubble : public UIPopupPanel, public SpeechPanel {
public:
    using BigDecimal = ProjectQZR::Shared::BigDecimal;

    engine::Ref<engine::Transform> speechBubbleRoot;
    engine::Ref<engine::GameObject> btnSpeechBubbleSrc;
    engine::Ref<engine::GameObject> m_target;
    engine::Ref<PrepareBuilding> baseObejctPrepareBuilding;
    engine::Ref<PrepareCat> baseObejctPrepareCat;

    template <class P = PanelPopupSpeechBubble>
    static constexpr auto Fields() {
        return engine::FieldList(UIPopupPanel::Fields<P>(), engine::F("speechBubbleRoot", &P::speechBubbleRoot),
                                 engine::F("btnSpeechBubbleSrc", &P::btnSpeechBubbleSrc), engine::F("m_target", &P::m_target),
                                 engine::F("baseObejctPrepareBuilding", &P::baseObejctPrepareBuilding),
                                 engine::F("baseObejctPrepareCat", &P::baseObejctPrepareCat));
    }

    // --- SpeechPanel ---
    void ShowSpeech(SpeechTarget target, Emotion::eType type) override;
    void ShowSpeech(SpeechTarget target, const BigDecimal& price, bool isTired, bool special) override;
    void ShowSpeech(SpeechTarget target, bool isTired, Emotion::eType type, float time) override;
    void ShowSpeech(SpeechTarget target, const std::string& msg, const std::string& icon, float time,
                    float waitingTime) override;
    void HideSpeech(SpeechTarget target) override;
    void ShowGague(SpeechTarget target, float per) override;
    void HideGague(SpeechTarget target) override;
    void ShowPrepareCat(Actor& actor) override;
    void HidePrepareCat(Actor& actor) override;

    void ShowPrepareBuilding(Building& building);
    void HidePrepareBuilding(Building& building);
    void CloseAllSpeechBubble();

    BtnSpeechBubble* FindSpeechBubble(const SpeechTarget target) const;
    // A free bubble of the pool, or a new one; `index` is its place in the pool.
    BtnSpeechBubble* GetSpeechBubble(size_t* index = nullptr);

    size_t PoolSize() const { return speechBubbleList.size(); }
    size_t BuildingMarkerCount() const { return prepareBuildings.size(); }
    size_t CatMarkerCount() const { return prepareCats.size(); }
    PrepareBuilding* BuildingMarker(int buildingID) const;
    PrepareCat* CatMarker(int actorID) const;

    void Awake() override;

protected:
    void OnUpdate() override;

private:
    void ShowPanel();
    // The bubble of the target, made active, or a free one to set up.
    BtnSpeechBubble* ShownBubble(SpeechTarget target, bool& isNew);
    engine::Transform* Root();
    template <class Marker>
    static void DropGoneMarkers(std::map<int, engine::Ref<Marker>>& markers);

    std::vector<engine::Ref<BtnSpeechBubble>> speechBubbleList;
    // Which bubble of the pool each target was given (by the target's instance id), and under
    // which target each bubble is listed (0: none), so that finding a target's bubble costs no
    // walk of the pool. An entry whose bubble has since gone or follows another target reads
    // as none.
    std::unordered_map<uint64_t, size_t> bubbleOfTarget;
    std::vector<uint64_t> targetOfBubble;
    std::map<int, engine::Ref<PrepareBuilding>> prepareBuildings;
    std::map<int, engine::Ref<PrepareCat>> prepareCats;
};
