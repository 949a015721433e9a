/*
 * Gives the sound tests a world whose first scene contains the manager, plus helpers to find
 * clips, advance frames and count playing sources. SetUp runs before each test, so no test
 * inherits sources or fades from another test's world.
 */
#pragma once
#include <gtest/gtest.h>

#include "core/sound/AudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Json.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

// A fresh world whose first scene holds the configured sound manager, as the game's first
// scene does.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene has to be loaded before the instance is asked for, since it is what creates
        // the manager.
        world.LoadSceneFromJson("EyeCatch", FirstScene(), engine::LoadSceneMode::Single);
        manager = &AudioManager::Instance();
    }

    static engine::Json FirstScene() {
        return engine::Json::parse(R"({"objects": [{"template": "Managers/AudioManager"}]})");
    }

    static engine::AudioClipPtr Clip(std::string_view name) { return engine::AudioClip::Find(name); }

    float Mixer(const char* parameter) const {
        // A value no real level would have, so a failed read stands out in the result.
        float db = 1000;
        EXPECT_TRUE(manager->audioMixer->GetFloat(parameter, db)) << parameter;
        return db;
    }

    // Frames of 1/60 s.
    void Frames(int count) { world.RunFrames(count); }
    // Adding 0.5 rounds to the nearest frame: 1.1 s gives 66 frames, where plain truncation could
    // lose one to float error.
    void Seconds(float seconds) { world.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    static int PlayingCount(const std::vector<AudioManager::AudioSourceClip>& pool) {
        int playing = 0;
        // A pool entry without a source counts as not playing.
        for (const auto& entry : pool) playing += entry.src && entry.src->isPlaying() ? 1 : 0;
        return playing;
    }

    engine::World world;
    AudioManager* manager = nullptr;
};
