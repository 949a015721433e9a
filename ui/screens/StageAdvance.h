#pragma once

class Stage;

// The move from a completed stage to the next one, as the reward popup performs it.
struct StageAdvance {
    static constexpr const char* NewStageKey = "NewStage";
    static constexpr const char* StageIndexKey = "StageIndex";
    static constexpr const char* StageRoundKey = "StageRound";

    // The analytics records of the completed stage: its bought restaurant upgrades and the
    // collection levels.
    static void SendRecords(const Stage& stage);
    // "NewStage" 1 and the next stage's key in "StageIndex": after the last stage (or an
    // unknown stored key) the first key, with "StageRound" one higher; with no stored key the
    // first key, the round unchanged.
    static void StoreNextStage(const Stage& stage);
};
