/*
 * Checks the static helpers for widgets, click handlers and animations, and the StartAnimation
 * component. The helpers get valid, null, destroyed and unknown targets, and must fall back or do
 * nothing where there is nothing to act on. Each test makes its objects by hand in a world of its
 * own and calls the code directly, with no scene data or touches.
 */
#include <gtest/gtest.h>

#include "core/helpers/AniUtility.h"
#include "core/helpers/GameObjectUtility.h"
#include "core/helpers/StartAnimation.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/widgets/Texture.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenPosition.h"

using engine::GameObject;

struct SafeHelpers : ::testing::Test {
    engine::World world;
};

TEST_F(SafeHelpers, WidgetSettersDoNothingForMissingOrDestroyedTargets) {
    auto* label = GameObject::Create("L")->AddComponent<widgets::Label>();
    GameObjectUtility::SafeTextFormat(label, "{0} of {1}", 3, "five");
    EXPECT_EQ(label->text, "3 of five");
    // Index 1 means the second argument, and just one is given.
    GameObjectUtility::SafeTextFormat(label, "{1}", 3);  // a broken format shows empty text
    EXPECT_EQ(label->text, "");
    auto* texture = GameObject::Create("T")->AddComponent<widgets::Texture>();
    GameObjectUtility::SafeMainTexture(texture, "Icon/A");
    // An empty name keeps the old texture, whereas a bad format above empties the text.
    GameObjectUtility::SafeMainTexture(texture, "");
    EXPECT_EQ(texture->mainTexture, "Icon/A");
    engine::DestroyImmediate(&label->gameObject());
    // The pointer is still not null after the destroy, so a plain null test would not catch this
    // case.
    GameObjectUtility::SafeText(label, "x");
    GameObjectUtility::SafeTextFormat(static_cast<widgets::Label*>(nullptr), "{0}", 1);
    GameObjectUtility::SafeSetActive(texture, false);
    EXPECT_FALSE(texture->gameObject().activeSelf());
}

TEST_F(SafeHelpers, ClickHandlersAreReplacedAndAnEmptyOneClears) {
    GameObject* go = GameObject::Create("Btn");
    auto* widget = go->AddComponent<widgets::Widget>();
    std::vector<std::string> calls;
    // SafeSetClickEvent and OnClick set the same single handler, so "first" is gone before the
    // first click.
    GameObjectUtility::SafeSetClickEvent(widget, [&](GameObject*) { calls.push_back("first"); });
    GameObjectUtility::OnClick(go, [&](GameObject* clicked) { calls.push_back("second " + clicked->name()); });
    widgets::EventListener::Get(go)->OnClick();
    // A null handler clears the old one, so the second click adds nothing to calls.
    GameObjectUtility::SafeSetClickEvent(go, nullptr);
    widgets::EventListener::Get(go)->OnClick();
    EXPECT_EQ(calls, (std::vector<std::string>{"second Btn"}));
    GameObjectUtility::SafeSetClickEvent(static_cast<GameObject*>(nullptr), [](GameObject*) {});
}

TEST_F(SafeHelpers, AnimationHelpers) {
    auto* ani = GameObject::Create("Ani")->AddComponent<engine::Animation>();
    ani->playAutomatically = false;
    ani->AddClip({"idle", 2.0f, false, {}});
    ani->AddClip({"jump", 0.5f, false, {}});
    ani->clip = "idle";
    // The result is the length in seconds of the clip that was started, 0.5 for jump.
    EXPECT_FLOAT_EQ(AniUtility::SafePlay(ani, "jump"), 0.5f);
    EXPECT_EQ(AniUtility::GetPlayingAniClipName(ani), "jump");
    EXPECT_FLOAT_EQ(AniUtility::SafePlay(ani, "nope"), 2.0f);  // the default clip instead
    EXPECT_EQ(AniUtility::GetPlayingAniClipName(ani), "idle");
    AniUtility::SetPlay(ani, "jump", false);
    // Passing false plays backwards: speed -1, from just short of the clip's end at 0.5.
    EXPECT_FLOAT_EQ(ani->GetState("jump")->time, 0.495f);
    EXPECT_FLOAT_EQ(ani->GetState("jump")->speed, -1.0f);
    AniUtility::Reset(ani, "jump", 0.25f);
    EXPECT_FALSE(ani->isPlaying());
    EXPECT_EQ(ani->sampledClip(), "jump");
    EXPECT_FLOAT_EQ(ani->sampledTime(), 0.25f);
    // The end frame is that of the default clip, idle, at 2.0, although jump was sampled last.
    AniUtility::KeepEndFrame(ani);
    EXPECT_FLOAT_EQ(ani->sampledTime(), 2.0f);
    EXPECT_EQ(AniUtility::SafePlay(nullptr, "jump"), 0.0f);
    // With no default clip to fall back on, an unknown name gives 0.
    ani->clip.clear();
    EXPECT_EQ(AniUtility::SafePlay(ani, "nope"), 0.0f);
}

TEST_F(SafeHelpers, StartAnimationShowsItsObjectReplaysActiveTweensAndCountsItsCalls) {
    GameObject* root = GameObject::Create("Root");
    auto* start = root->AddComponent<StartAnimation>();
    start->is_play = true;
    GameObject* shown = GameObject::Create("Shown", &root->transform());
    auto* slide = shown->AddComponent<widgets::TweenPosition>();
    slide->to = {100, 0, 0};
    GameObject* hidden = GameObject::Create("Hidden", &root->transform());
    auto* fade = hidden->AddComponent<widgets::TweenAlpha>();
    hidden->SetActive(false);
    world.RunFrames(90);  // both tweens ran out
    fade->SetEnabled(false);
    ASSERT_FALSE(slide->enabled());

    start->Rewind();
    // Rewind switches the finished tween on again and puts the object back at its start at once,
    // before another frame runs.
    EXPECT_TRUE(slide->enabled());
    EXPECT_EQ(shown->transform().localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_FALSE(fade->enabled());  // under an inactive object: not collected
    EXPECT_EQ(start->count, 2);
    // The count falls from 2 to -1, three steps, in three seconds' worth of frames at 60 a second,
    // with two to spare.
    world.RunFrames(3 * 60 + 2);
    EXPECT_EQ(start->count, -1);

    start->SetHide(true);
    EXPECT_FALSE(root->activeSelf());
    start->Rewind();  // inactive: shown, nothing replayed
    EXPECT_TRUE(root->activeSelf());
}
