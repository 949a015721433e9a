#pragma once
#include <map>
#include <string>

#include "simulation/ActBehaviorManager.h"
#include "simulation/ActCustomer.h"
#include "simulation/ActServer.h"
#include "simulation/SpeechPanel.h"
#include "tests/stage/StageWorld.h"

namespace stage_test {

// What the speech-bubble overlay was last asked to show per target, and the box markers.
struct RecordingSpeechPanel : SpeechPanel {
    std::map<std::string, std::string> shown;  // target name -> "icon 4", "price 10", "timer", "order 2", "hidden"
    std::map<std::string, float> gauges;       // target name -> last gauge value
    std::map<std::string, std::string> orderLooks;  // target name -> "icon eating-progress" of the last order shown
    int gaugeHides = 0, boxesShown = 0, boxesHidden = 0;

    void ShowSpeech(SpeechTarget target, Emotion::eType type) override {
        shown[target.object.name()] = "icon " + std::to_string(static_cast<int>(type));
    }
    void ShowSpeech(SpeechTarget target, const ProjectQZR::Shared::BigDecimal& price, bool, bool) override {
        shown[target.object.name()] = "price " + price.ToString();
    }
    void ShowSpeech(SpeechTarget target, bool, Emotion::eType, float) override { shown[target.object.name()] = "timer"; }
    void ShowSpeech(SpeechTarget target, const std::string& msg, const std::string& icon, float time, float) override {
        shown[target.object.name()] = "order " + msg;
        orderLooks[target.object.name()] = icon + " " + std::to_string(time);
    }
    void HideSpeech(SpeechTarget target) override { shown[target.object.name()] = "hidden"; }
    void ShowGague(SpeechTarget target, float per) override { gauges[target.object.name()] = per; }
    void HideGague(SpeechTarget) override { ++gaugeHides; }
    void ShowPrepareCat(Actor&) override { ++boxesShown; }
    void HidePrepareCat(Actor&) override { ++boxesHidden; }
};

struct BubbleScreens : RecordingScreens {
    RecordingSpeechPanel panel;
    SpeechPanel* SpeechBubbles() override { return &panel; }
};

// Stage 1001's row with the given changes, as the archive writes it.
inline std::string StageRow(int managerServing = 1, int orderMin = 1, int orderMax = 1, int staminaDefault = 100,
                            int chefID = 11) {
    return "1001;Stage_Name_1001;1;1;25;Chapter_01;Stage_1001;Background_1001;Building_1001;StageIcon_1001;" +
           std::to_string(chefID) + ";0;21;0;3;" + std::to_string(managerServing) + ";0;1;1;0;100;1001;60000;0;" +
           std::to_string(orderMin) + ";" + std::to_string(orderMax) + ";" + std::to_string(staminaDefault) +
           ";5;2;8;3;1500000;50000;NewStage_Desc_1001;100000";
}

// The stage world with the first dish open, no customers on the stage's own timer, and the
// speech-bubble overlay recorded.
class ActorWorld : public StageWorld {
protected:
    using ListType = ActBehaviorManager::ListType;

    void SetUp() override {
        StageWorld::SetUp();
        auto recording = std::make_unique<BubbleScreens>();
        bubbles = &recording->panel;
        screens = recording.get();
        StageScreens::Install(std::move(recording));
        TutorialManager::Instance().SetTutorialStep(35);
    }
    // Writes the save (extra JSON members after the first dish's) and loads stage 1001.
    bool LoadRestaurant(const std::string& extra = "", const std::string& stageRow = StageRow()) {
        SetTable<YARQ::ReferenceTable::CRefStage>({stageRow}, &CReferenceManager::RegistRefStage);
        data.Write("SaveData/1001_StageSaveData.json",
                   R"({"_groupLevels": {"1": 1}, "_buildingStates": {"10102": 2}, "_startCustomerCount": 0,)"
                   R"( "_customerSpawnInterval": 100000)" + extra + "}");
        return Load(1001);
    }
    ActBehaviorManager& Manager() { return *stage->ActBehaviorManager(); }
    ActServer* Master() { return Manager().serveres.front()->GetComponent<ActServer>(); }
    ActCustomer* AddCustomer() { return static_cast<ActCustomer*>(Manager().AddActor(CatType::Customer)); }

    RecordingSpeechPanel* bubbles = nullptr;
};

}  // namespace stage_test
