/*
 * Plays scripted panel openings and closings and compares the focus log, the depths and the popup
 * count with fixed expectations. Run turns script lines such as "popup A" into calls on the panels
 * and the manager, and the first test feeds it a table of Sequence rows. The tests after it call
 * the same API directly, to check child depths, parents and positions that a row has no field for.
 * A focus change arrives in a later step than the close that causes it, so a frame has to run
 * between the close and a check of the focus.
 */
#include <map>
#include <sstream>

#include "tests/uiframework/FrameworkFixture.h"

namespace {

// One table row. An empty log is not compared, and depths lists just the panels worth checking;
// current is always compared, with "-" when no popup holds the focus, even if a plain panel was
// given it.
struct Sequence {
    const char* name;
    std::vector<std::string> script;
    std::string log;
    std::string current;
    std::map<std::string, int> depths;
    int popupCount = -1;  // -1: not checked
};

struct PopupSequences : FrameworkFixture {
    // FAIL returns from Run alone: an unknown step ends the script, but the caller's checks still
    // run.
    void Run(const std::vector<std::string>& script) {
        for (const std::string& line : script) {
            std::istringstream in(line);
            // A step without a panel, such as "frame", leaves arg empty.
            std::string op, arg;
            in >> op >> arg;
            if (op == "popup") UIPopupPanelManager::PlayPopup(Panel(arg), false, UIPopupLevel::Bottom, true);
            else if (op == "plain") UIPopupPanelManager::Play(Panel(arg), UIPopupLevel::Bottom);
            else if (op == "outnow") Panel(arg)->OutNow(false);
            else if (op == "out") Panel(arg)->Out(false);
            else if (op == "firstout") Panel(arg)->Out(true, false);
            else if (op == "frame") Frames(1);
            else if (op == "back") PressBack();
            else if (op == "closeall") manager->CloseAll();
            else if (op == "defence") manager->OpenTouchDefence(0);
            else if (op == "nodefence") manager->CloseTouchDefence();
            else FAIL() << "unknown step " << line;
        }
    }
    static std::string Joined(const std::vector<std::string>& entries) {
        std::string s;
        // The separator goes in front of an entry once s has text, so "A.In" and "B.In" give "A.In
        // B.In" with no space at either end.
        for (const std::string& e : entries) s += (s.empty() ? "" : " ") + e;
        return s;
    }
};

}  // namespace

TEST_F(PopupSequences, OpenCloseFocusDepthAndBackKey) {
    // A play raises the base by 1000 and the panel's own 5 is added: A gets 1005, B 2005. The
    // count follows plays, not panels, so A, B, A makes 3 with two panels open and puts A at 3005.
    // The row that closes A and opens C shows why the depth cannot come from the count: one popup
    // is left, yet C must go to 3005, since 2005 is still B's.
    const Sequence cases[] = {
        {"two popups stack at 1000 and 2000", {"popup A", "popup B"},
         "A.In(first) A.LostFocus B.In(first)", "B", {{"A", 1005}, {"B", 2005}}, 2},
        {"closing the top gives the focus back in the next late step", {"popup A", "popup B", "outnow B", "frame"},
         "A.In(first) A.LostFocus B.In(first) B.Out A.Focus", "A", {}, 1},
        {"closing the last popup focuses the newest active plain panel",
         {"plain M", "plain N", "popup A", "outnow A", "frame"},
         "M.In(first) N.In(first) A.In(first) A.Out N.Focus", "-", {{"M", 5}, {"N", 5}}, 0},
        {"a popup opened twice gets the next depth and one set", {"popup A", "popup B", "popup A"},
         "A.In(first) A.LostFocus B.In(first) B.LostFocus A.In", "A", {{"A", 3005}, {"B", 2005}}, 3},
        {"the surplus count goes once the stack is empty",
         {"popup A", "popup B", "popup A", "outnow A", "outnow B", "frame"}, "", "-", {}, 0},
        {"the back key goes to the popup with the focus", {"plain M", "popup A", "back"},
         "M.In(first) A.In(first) A.Back", "A", {}, 1},
        {"without a popup, to the newest plain panel", {"plain M", "plain N", "back"},
         "M.In(first) N.In(first) N.Back", "-", {}, 0},
        {"a plain panel shown again moves to the end", {"plain M", "plain N", "plain M", "back"},
         "M.In(first) N.In(first) M.In M.Back", "-", {}, 0},
        {"nobody gets the back key while the touch defence is on", {"popup A", "defence", "back"},
         "A.In(first)", "A", {}, 1},
        {"and again once it is off", {"popup A", "defence", "back", "nodefence", "back"},
         "A.In(first) A.Back", "A", {}, 1},
        {"close all closes every shown panel once", {"plain M", "popup A", "popup B", "closeall", "frame"},
         "M.In(first) A.In(first) A.LostFocus B.In(first) M.Out(all) A.Out(all) B.Out(all)", "-", {}, 0},
        {"a new popup never lands on the depth of one still open",
         {"popup A", "popup B", "outnow A", "frame", "popup C"},
         "A.In(first) A.LostFocus B.In(first) A.Out B.LostFocus C.In(first)", "C", {{"B", 2005}, {"C", 3005}}, 2},
        {"a first-out close passes the focus on", {"popup A", "popup B", "firstout B", "frame"},
         "A.In(first) A.LostFocus B.In(first) B.Out A.Focus", "A", {}, 1},
    };
    for (const Sequence& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest has already run SetUp for this test, so a case first takes that state down and
        // builds it anew; gtest's own TearDown ends the last one. Without this, the depths, counts
        // and log entries of one case would run into the next.
        TearDown();
        SetUp();
        Run(c.script);
        if (!c.log.empty()) {
            EXPECT_EQ(Joined(RecordingPanel::log()), c.log);
        }
        EXPECT_EQ(Current(), c.current);
        for (const auto& [name, depth] : c.depths) EXPECT_EQ(Depth(name), depth) << name;
        if (c.popupCount >= 0) {
            EXPECT_EQ(manager->OpenPopupCount(UIPopupLevel::Bottom), c.popupCount);
        }
    }
}

TEST_F(PopupSequences, ChildPanelsMoveWithTheirPopupAndTheOriginalDepthStays) {
    RecordingPanel* a = Panel("A");
    UIPopupPanelManager::PlayPopup(a, false, UIPopupLevel::Bottom, true);
    // Inner keeps its distance of 2 above the panel: 1005 for A, 1007 for Inner.
    EXPECT_EQ(a->transform().Find("Inner")->GetComponent<widgets::Panel>()->depth, 1007);
    // The new base replaces the old one, giving 2000 + 5 and not 3005. PanelDepth still returns
    // the original 5, and GetCalculateDepth the part added to it, 2005 - 5.
    a->SetPanelDepth(2000);
    EXPECT_EQ(Depth("A"), 2005);
    EXPECT_EQ(a->PanelDepth(), 5);
    EXPECT_EQ(a->GetCalculateDepth(false), 2000);
    a->SetPanelDepth(5);  // the original depth: nothing changes
    EXPECT_EQ(Depth("A"), 2005);
    // Returns the base that was in force, 2000, while taking it off the panel.
    EXPECT_EQ(a->ResetPanelDepth(), 2000);
    EXPECT_EQ(Depth("A"), 5);
}

TEST_F(PopupSequences, PanelsAreParentedUnderTheUiCameraAndDeactivationOfAPlainPanelLeavesTheStack) {
    RecordingPanel* m = Panel("M");
    EXPECT_FALSE(m->_activeSelf());
    EXPECT_EQ(m->transform().parent(), factory->tranUI2DCamear.get());
    UIPopupPanelManager::PlayPopup(Panel("A"), false, UIPopupLevel::Bottom, true);
    UIPopupPanelManager::Play(m, UIPopupLevel::Bottom);
    // Closing a plain panel must leave the popup stack alone: A stays its one entry and keeps the
    // focus.
    m->OutNow(false);
    EXPECT_EQ(manager->popupStack().size(), 1u);
    EXPECT_EQ(Current(), "A");
}

TEST_F(PopupSequences, LosingTheFocusParksAHidingPanelAndRegainingItRestoresThePosition) {
    RecordingPanel* a = Panel("A");
    a->isLostFocusHide = true;
    // Losing the focus moves the panel to x = -100000, so this position has to be remembered for
    // its return.
    a->transform().SetLocalPosition({12, 34, 0});
    UIPopupPanelManager::PlayPopup(a, false, UIPopupLevel::Bottom, true);
    UIPopupPanelManager::PlayPopup(Panel("B"), false, UIPopupLevel::Bottom, true);
    EXPECT_EQ(a->transform().localPosition(), engine::Vector3(-100000, 0, 0));
    Panel("B")->OutNow(false);
    Frames();
    EXPECT_EQ(a->transform().localPosition(), engine::Vector3(12, 34, 0));
    EXPECT_FALSE(a->IsHide());
}

TEST_F(PopupSequences, APanelUnderAPerspectiveCameraIsNeverReparented) {
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->AddComponent<widgets::Camera>();
    // The second argument is the parent, so the panel starts under Eye instead of the UI camera,
    // and PlayPopup must leave it there.
    RecordingPanel* a = factory->Get<RecordingPanel>("A", &eye->transform());
    UIPopupPanelManager::PlayPopup(a, false, UIPopupLevel::Bottom, true);
    EXPECT_EQ(a->transform().parent(), &eye->transform());
}
