#pragma once
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "support/TestComponent.h"
#include "platform/engine/World.h"

// A component that writes every life-cycle call it receives into one shared log, as
// "<object>.<Hook>", so tests can compare call orders as lists.
struct Recorder : engine::Behaviour {
    static std::vector<std::string>& log() {
        static std::vector<std::string> entries;
        return entries;
    }
    void Note(const char* hook) { log().push_back(gameObject().name() + "." + hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

inline engine::WorldOptions TestWorldOptions() { return {}; }
