/*
 * Builds a group of three toggles side by side and checks which one is on, which child objects are
 * shown and which clicks reach the group's callback. Toggle describes one entry with its On, Off,
 * Lock and New children; SetUp wires three of them to the controller and records the index of each
 * toggle reported. Taps go through the screen, while ResetToggle, SetLockToggle and SetDataIndex
 * act on the group directly.
 */
#include <vector>

#include "platform/widgets/Label.h"
#include "tests/widgets/UiFixture.h"
#include "ui/widgets/UINewObjectToggle.h"
#include "ui/widgets/UIObjectToggleController.h"

using engine::Json;

namespace {
Json Toggle(int i, int index, const char* type = "UIObjectToggle") {
    const std::string name = "T" + std::to_string(i);
    // References in the scene data need the full path from UIRoot, while Find in the tests takes
    // paths that start below the camera.
    const std::string path = "UIRoot/Camera/Group/" + name;
    Json toggle{{"type", type},
                {"m_ToggleIndex", index},
                {"m_listOnObjects", Json::array({path + "/On"})},
                {"m_listOffObjects", Json::array({path + "/Off"})},
                {"m_listLockObjects", Json::array({path + "/Lock"})}};
    // Every toggle gets a New child, but only this type refers to it and to its count label.
    if (std::string(type) == "UINewObjectToggle") {
        toggle["m_objNew"] = path + "/New";
        toggle["m_labelNewCount"] = path + "/New/Count";
    }
    // Centres lie at x = -200, 0 and 200 with a width of 100, so the colliders don't overlap.
    // TapToggle repeats this formula; change both together.
    return Json{{"name", name},
                {"transform", {{"position", {-200 + 200 * i, 0, 0}}}},
                {"components", Json::array({Json{{"type", "Widget"}, {"width", 100}, {"height", 60}}, Json{{"type", "BoxCollider"}},
                                            toggle})},
                {"children", Json::array({Json{{"name", "On"}}, Json{{"name", "Off"}}, Json{{"name", "Lock"}},
                                          Json{{"name", "New"},
                                               {"children", Json::array({Json{{"name", "Count"},
                                                                              {"components", Json::array({Json{{"type", "Label"}}})}}})}}})}};
}
}  // namespace

struct Toggles : UiFixture {
    UIObjectToggleController* group = nullptr;
    std::vector<int> reported;

    void SetUp() override {
        BuildUi(Json::array({Json{{"name", "Group"},
                                  {"components", Json::array({Json{{"type", "UIObjectToggleController"},
                                                                   {"m_listToggles", Json::array({"UIRoot/Camera/Group/T0",
                                                                                                  "UIRoot/Camera/Group/T1",
                                                                                                  "UIRoot/Camera/Group/T2"})}}})},
                                  {"children", Json::array({Toggle(0, 0), Toggle(1, 1, "UINewObjectToggle"), Toggle(2, 2)})}}}));
        // In this group a toggle's place in the list equals its m_ToggleIndex, so an index means
        // the same toggle either way.
        group = Find("Group")->GetComponent<UIObjectToggleController>();
        group->SetCallback([this](UIObjectToggle* t) { reported.push_back(t->ToggleIndex()); });
        world.RunFrames(1);
    }
    bool Shows(const char* path) { return Find(path)->activeSelf(); }
    void TapToggle(int i) { Tap(Screen(-200.0f + 200.0f * static_cast<float>(i), 0)); }
};

TEST_F(Toggles, ARadioGroupKeepsOneOnAndReportsClicks) {
    group->ResetToggle(-1, false);  // the first on, without telling the screen
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(Shows("Group/T0/On"));
    EXPECT_TRUE(Shows("Group/T1/Off"));

    TapToggle(2);
    // Only the toggle that was switched on is reported; toggle 0, switched off by the same click,
    // is not.
    EXPECT_EQ(reported, (std::vector<int>{2}));
    EXPECT_TRUE(group->GetToggle(2)->isToggle());
    EXPECT_FALSE(group->GetToggle(0)->isToggle());
    EXPECT_TRUE(Shows("Group/T0/Off"));
    EXPECT_FALSE(Shows("Group/T2/Off"));

    TapToggle(2);  // already on: nothing reported
    EXPECT_EQ(reported.size(), 1u);
    group->SetSelectIgnore(2, true);
    TapToggle(2);  // now reported again
    EXPECT_EQ(reported, (std::vector<int>{2, 2}));
    // The group has indices 0 to 2; one past them answers null.
    EXPECT_EQ(group->GetToggle(5), nullptr);
}

TEST_F(Toggles, ALockedToggleIgnoresClicksAndKeepsItsLockedLook) {
    group->SetLockToggle(1, true);
    EXPECT_TRUE(Shows("Group/T1/Lock"));
    // The lock look replaces the off look instead of lying on top of it.
    EXPECT_FALSE(Shows("Group/T1/Off"));
    TapToggle(1);
    EXPECT_TRUE(reported.empty());
    group->ResetToggle(0, true);  // the group switches the others: the locked one stays locked
    // With true as second argument the callback runs even without a click, unlike the silent reset
    // with false.
    EXPECT_EQ(reported, (std::vector<int>{0}));
    EXPECT_TRUE(Shows("Group/T1/Lock"));
    EXPECT_FALSE(group->GetToggle(1)->isToggle());
}

TEST_F(Toggles, TheBadgeShowsTheCountOfNewEntries) {
    // The first value in the list is the count: 3 shows the badge, 0 hides it. The label is still
    // written while hidden, hence "0" below.
    group->SetDataIndex(1, {3});
    EXPECT_TRUE(Shows("Group/T1/New"));
    EXPECT_EQ(Find("Group/T1/New/Count")->GetComponent<widgets::Label>()->text, "3");
    group->SetDataIndex(1, {0});
    EXPECT_FALSE(Shows("Group/T1/New"));
    EXPECT_EQ(Find("Group/T1/New/Count")->GetComponent<widgets::Label>()->text, "0");
    group->SetDataIndex(1, {});  // no value: unchanged
    EXPECT_EQ(Find("Group/T1/New/Count")->GetComponent<widgets::Label>()->text, "0");
}
