/*
 * Shows panels in two groups, stacked popups and plain panels, and decides which one has the
 * focus. The show calls end in PopupPanelIn, which sets the depth, updates the lists and calls In
 * or BackIn. Closing runs the other way: a deactivated panel reports to SetUnVisiblePopup, which
 * removes its entry, and LateUpdate then focuses the topmost popup left or else the newest active
 * plain panel. The counts per level feed the depth of the next panel shown there. The touch
 * defence is a separate input block, released by call, by timer or by timeout.
 */
#include "ui/framework/UIPopupPanelManager.h"
#include "platform/engine/Ref.h"

#include <algorithm>

#include "core/sound/AudioManager.h"
#include "core/helpers/InputHelper.h"
#include "core/helpers/Utility.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/widgets/Panel.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UserTouchDefence.h"

using engine::Ref;

UIPopupPanelManager* UIPopupPanelManager::Existing() {
    // A manager destroyed with its scene reads as null here, so the search runs again.
    if (!m_instance) m_instance = engine::FindObjectOfType<UIPopupPanelManager>();
    return m_instance.get();
}

UIPopupPanelManager& UIPopupPanelManager::Instance() {
    if (!Existing()) m_instance = Utility::EditmodeCreateGameObject<UIPopupPanelManager>("UIPopupPanelManager");
    return *m_instance.get();
}

void UIPopupPanelManager::Init() {
    m_isClose = false;
    // The setup below runs once; a repeated Init only resets m_isClose.
    if (m_isAwake) return;
    m_dicOpenPopupIndex.clear();
    m_dicOpenPanelIndex.clear();
    m_Parent = PrefabManager::Instance().tranUI2DCamear;
    if (m_Parent) {
        m_currentPopup = nullptr;
        CreateTouchDefence();
    }
    m_isAwake = true;
}

// A missing or wrong template is logged and tolerated: m_UserTouchDefence stays null, and the
// methods that use it test for that.
void UIPopupPanelManager::CreateTouchDefence() {
    engine::GameObject* go = Utility::InstantiatePanel(TouchDefencePath, m_Parent.get(), engine::Vector3::zero());
    if (!go) {
        engine::Log::Error(std::string("UIPopupPanelManager: no touch defence, the template \"") + TouchDefencePath +
                           "\" is missing");
        return;
    }
    go->SetActive(true);
    go->transform().SetLocalScale(engine::Vector3::one());
    m_UserTouchDefence = go->GetComponent<UserTouchDefence>();
    if (!m_UserTouchDefence) {
        engine::Log::Error(std::string("UIPopupPanelManager: the template \"") + TouchDefencePath +
                           "\" has no UserTouchDefence at its root");
        return;
    }
    m_UserTouchDefence->Init();
    if (widgets::Panel* panel = go->GetComponent<widgets::Panel>()) panel->SetDepth(TouchDefenceDepth);
}

// --- show --------------------------------------------------------------------------------

void UIPopupPanelManager::Play(UIPopupPanel* popupPanel, UIPopupLevel _level) {
    Instance().PlayPopup(popupPanel, {}, false, false, _level, true);
}

void UIPopupPanelManager::Play(UIPopupPanel* popupPanel, const std::vector<UIPopupPanel*>& subPanels,
                               bool isSubPanelVisible) {
    Instance().PlayPopup(popupPanel, subPanels, false, false, UIPopupLevel::Bottom, isSubPanelVisible);
}

void UIPopupPanelManager::PlayPopup(UIPopupPanel* popupPanel, bool isSound, UIPopupLevel _popuplevel,
                                    bool isSubPanelVisible) {
    Instance().PlayPopup(popupPanel, {}, true, isSound, _popuplevel, isSubPanelVisible);
}

void UIPopupPanelManager::PlayPopup(UIPopupPanel* popupPanel, const std::vector<UIPopupPanel*>& subPanels, bool isPopup,
                                    bool isSound, UIPopupLevel _popuplevel, bool isSubPanelVisible) {
    // A destroyed panel is ignored before any list or count changes.
    if (!engine::IsAlive(popupPanel)) return;
    if (isPopup && isSound) AudioManager::Instance().PlayAudioClip(m_PopupOpenSound, false, AudioType::UI);
    popupPanel->PopupLevel = _popuplevel;
    UIPopupPanelSet set;
    set.mainPanel = popupPanel;
    for (UIPopupPanel* sub : subPanels) set.subPanels.emplace_back(sub);
    set.isPopup = isPopup;
    PopupPanelIn(std::move(set), _popuplevel, isSubPanelVisible);
}

void UIPopupPanelManager::PopupPanelIn(UIPopupPanelSet set, UIPopupLevel level, bool isSubPanelVisible) {
    UIPopupPanel* main = set.mainPanel.get();
    // Levels lie 100000 apart, so Top starts at 200000. The second popup there, with one plain
    // panel counted at that level, gets index 3 and depth 3 * m_cstDepth + 200000.
    const int levelDepth = static_cast<int>(level) * 100000;
    if (set.isPopup) {
        // Showing an open popup again replaces its entry, so a panel has one place in the stack.
        std::erase_if(m_listPopup, [main](const UIPopupPanelSet& s) { return s.mainPanel.get() == main; });
        const int count = ++m_dicOpenPopupIndex[level];
        const auto plain = m_dicOpenPanelIndex.find(level);
        // With popups at indexes 1, 2 and 3, closing the first leaves a count of 2. The next popup
        // starts from 3, which is taken, and the loop raises it to 4.
        int index = count + (plain == m_dicOpenPanelIndex.end() ? 0 : plain->second);
        // Counts drop when a lower popup closes; the new one still goes above every popup left
        // at its level, never onto the depth of one of them.
        for (const UIPopupPanelSet& s : m_listPopup)
            if (s.PopupLevel() == level) index = std::max(index, s.depthIndex + 1);
        // Stored before the set is copied into the list, since later shows compare their index
        // with it.
        set.depthIndex = index;
        if (index > 0) main->SetPanelDepth(index * m_cstDepth + levelDepth);
        m_listPopup.push_back(set);
        // Highest depth first, so the front entry is the topmost popup; entries whose main panel
        // is gone sink to the end.
        std::stable_sort(m_listPopup.begin(), m_listPopup.end(), [](const UIPopupPanelSet& a, const UIPopupPanelSet& b) {
            if (!a.mainPanel || !b.mainPanel) return static_cast<bool>(a.mainPanel);
            return a.mainPanel->CalculatePanelDepth() > b.mainPanel->CalculatePanelDepth();
        });
        // This may be the very popup being shown. If LostFocus moves it aside, In or BackIn below
        // brings it back through StartPanel.
        if (UIPopupPanel* current = m_currentPopup.get()) current->LostFocus();
        // The front can be a popup of a higher level, in which case the newly shown one does not
        // become the current popup.
        m_currentPopup = m_listPopup.front().mainPanel ? m_listPopup.front().mainPanel : set.mainPanel;
    } else {
        // Plain panels stay in the order they were opened, newest last; LateUpdate and BackButton
        // rely on that.
        m_listPanel.remove_if([main](const Ref<UIPopupPanel>& p) { return p.get() == main; });
        m_listPanel.emplace_back(main);
        // Plain panels at Bottom keep their own depth and are not counted.
        if (level != UIPopupLevel::Bottom) main->SetPanelDepth(++m_dicOpenPanelIndex[level] * m_cstDepth + levelDepth);
    }

    // Collects each shown panel once, sub panels included, as the list that CloseAll works
    // through.
    auto remember = [this](UIPopupPanel* p) {
        if (std::none_of(m_listLevelPopups.begin(), m_listLevelPopups.end(), [p](const Ref<UIPopupPanel>& r) { return r.get() == p; }))
            m_listLevelPopups.emplace_back(p);
    };
    // Done before In, so a panel that belongs under the UI camera is already there when its intro
    // and OnIn start.
    PlaceUnderParent(*main);
    remember(main);
    for (const Ref<UIPopupPanel>& subRef : set.subPanels) {
        UIPopupPanel* sub = subRef.get();
        if (!sub) continue;
        PlaceUnderParent(*sub);
        // Sub panels that are not to be visible are still placed and remembered, but not activated
        // here.
        if (isSubPanelVisible) set.isBack ? sub->BackIn() : sub->In();
        remember(sub);
    }
    set.isBack ? main->BackIn() : main->In();
}

void UIPopupPanelManager::PlaceUnderParent(UIPopupPanel& panel) {
    // Panels seen by a perspective camera, or by none, stay where they are in the hierarchy.
    if (panel.IsIn3DCamera() || !m_Parent) return;
    if (panel.transform().parent() != m_Parent.get()) panel.transform().SetParent(m_Parent.get(), false);
}

// --- close -------------------------------------------------------------------------------

void UIPopupPanelManager::Decrement(std::map<UIPopupLevel, int>& counts, UIPopupLevel level) {
    auto it = counts.find(level);
    if (it == counts.end()) return;
    // An entry is erased at zero instead of kept, so an empty map means that no count is left;
    // LateUpdate tests for that.
    if (--it->second <= 0) counts.erase(it);
}

// Reached from UIPopupPanel::SetActive(false). It leaves m_currentPopup alone; LateUpdate notices
// the inactive panel and moves the focus. Panels without a popup entry are ignored.
void UIPopupPanelManager::SetUnVisiblePopup(UIPopupPanel* panel) {
    auto it = std::find_if(m_listPopup.begin(), m_listPopup.end(),
                           [panel](const UIPopupPanelSet& s) { return s.mainPanel.get() == panel; });
    if (it == m_listPopup.end()) return;
    Decrement(m_dicOpenPopupIndex, it->PopupLevel());
    m_listPopup.erase(it);
}

void UIPopupPanelManager::CloseAll() {
    CloseTouchDefence();
    m_isClose = true;
    // Emptied before the panels close, so that SetUnVisiblePopup, called back by each OutNow,
    // finds no entry to remove.
    m_listPopup.clear();
    m_listPanel.clear();
    // Works on a copy, because an OnOut hook may show another panel and so change the list during
    // the loop.
    const std::vector<Ref<UIPopupPanel>> shown = m_listLevelPopups;
    for (const Ref<UIPopupPanel>& p : shown)
        if (UIPopupPanel* panel = p.get()) panel->OutNow(true);
    m_listLevelPopups.clear();
    m_currentPopup = nullptr;
    m_dicOpenPopupIndex.clear();
    m_dicOpenPanelIndex.clear();
    m_isClose = false;
}

void UIPopupPanelManager::MoveMainPanel(CommonDefine::MainStateTypes) {
    if (UIPopupPanel* current = m_currentPopup.get()) current->OutNow(true);
    // A copy again: each OutNow removes its popup from m_listPopup and would invalidate the
    // iterators. The reverse walk closes the lowest popup first.
    const std::vector<UIPopupPanelSet> stack = m_listPopup;
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        for (const Ref<UIPopupPanel>& sub : it->subPanels)
            if (UIPopupPanel* p = sub.get(); p && p->_activeSelf()) p->OutNow(true);
        if (UIPopupPanel* main = it->mainPanel.get(); main && main->_activeSelf()) main->OutNow(true);
    }
    // The plain list is left alone. m_currentPopup may still be set; the next LateUpdate sees the
    // empty stack, clears it and focuses a plain panel.
    m_listPopup.clear();
    m_dicOpenPopupIndex.clear();
}

// Tells whether a popup other than checkPanel is open. Between the last popup's close and the next
// LateUpdate the list is empty while m_currentPopup is still set, and the answer is true.
bool UIPopupPanelManager::IsOpenCheckPopup(UIPopupPanel* checkPanel) const {
    if (!m_currentPopup) return false;
    if (m_listPopup.size() != 1) return true;
    return m_listPopup.front().mainPanel.get() != checkPanel;
}

int UIPopupPanelManager::OpenPopupCount(UIPopupLevel level) const {
    auto it = m_dicOpenPopupIndex.find(level);
    return it == m_dicOpenPopupIndex.end() ? 0 : it->second;
}

int UIPopupPanelManager::OpenPanelCount(UIPopupLevel level) const {
    auto it = m_dicOpenPanelIndex.find(level);
    return it == m_dicOpenPanelIndex.end() ? 0 : it->second;
}

// --- the frame ---------------------------------------------------------------------------

void UIPopupPanelManager::FocusSet(const UIPopupPanelSet& set) {
    m_currentPopup = set.mainPanel;
    if (UIPopupPanel* main = set.mainPanel.get()) main->Focus();
}

void UIPopupPanelManager::Update() {
    // A timeout of zero or less turns this check off. The release goes through CloseTouchDefence,
    // so the stored callback is dropped without being run.
    if (m_fTouchDefenceTimeout > 0 && IsOpenTouchDefence() &&
        engine::Time::realtimeSinceStartupAsDouble() - m_touchDefenceOpenedAt >= m_fTouchDefenceTimeout) {
        engine::Log::Warning("UIPopupPanelManager: the touch defence was on for " +
                             std::to_string(static_cast<int>(m_fTouchDefenceTimeout)) + " s and is released");
        CloseTouchDefence();
    }
}

// Runs after the panels' Update, so a popup that closed itself in this frame is already inactive
// here.
void UIPopupPanelManager::LateUpdate() {
    UIPopupPanel* current = m_currentPopup.get();
    if (!current || !current->_activeSelf() || current->IsFirstOut()) {
        if (!current) {
            if (!m_listPopup.empty()) FocusSet(m_listPopup.front());
        } else if (!m_listPopup.empty()) {
            // The current popup is still in front when it leaves with isFirstOut: its outro plays
            // and its entry exists. Removing the entry here also means that the later
            // SetUnVisiblePopup finds none and does not lower the count twice.
            if (m_listPopup.front().mainPanel.get() == current) {
                Decrement(m_dicOpenPopupIndex, m_listPopup.front().PopupLevel());
                m_listPopup.erase(m_listPopup.begin());
                if (!m_listPopup.empty()) FocusSet(m_listPopup.front());
            } else {
                // The usual case after a plain close: SetUnVisiblePopup has already removed the
                // old entry, so the front is the next popup.
                FocusSet(m_listPopup.front());
            }
        }
    }

    // The last popup is gone. The condition fails again after this cleanup, so the plain panel
    // gets Focus once and not in every frame.
    if (m_listPopup.empty() && (m_currentPopup || !m_dicOpenPopupIndex.empty())) {
        m_currentPopup = nullptr;
        m_dicOpenPopupIndex.clear();
        for (auto it = m_listPanel.rbegin(); it != m_listPanel.rend(); ++it)
            if (UIPopupPanel* panel = it->get(); panel && panel->_activeSelf()) {
                panel->Focus();
                break;
            }
    }

    if (!m_listPanel.empty()) {
        UIPopupPanel* last = m_listPanel.back().get();
        // Removes at most one entry per frame, from the end; an inactive panel further down waits
        // until it is last.
        if (!last || !last->_activeSelf()) m_listPanel.pop_back();
    }
    // Plain counts do not go down one by one, so depths at a level keep rising until the list is
    // empty.
    if (m_listPanel.empty()) m_dicOpenPanelIndex.clear();

    // Handled last, so the key goes to the panel that holds the focus after the changes above.
    if (InputHelper::IsPressedBackButton()) BackButton();
}

void UIPopupPanelManager::BackButton() {
    // The back key is swallowed while the touch defence is on.
    if (IsActiveInputDefence()) return;
    if (UIPopupPanel* current = m_currentPopup.get()) {
        current->OnBackButton();
        return;
    }
    if (!m_listPanel.empty())
        if (UIPopupPanel* last = m_listPanel.back().get()) last->OnBackButton();
}

// --- touch defence -----------------------------------------------------------------------

UserTouchDefence* UIPopupPanelManager::touchDefence() const { return m_UserTouchDefence.get(); }

void UIPopupPanelManager::OpenTouchDefence(float fAutoDelayTime) {
    if (UserTouchDefence* defence = touchDefence()) {
        defence->SetCollider(true);
        // Each call restarts the timeout that Update measures, also when the defence was already
        // on.
        m_touchDefenceOpenedAt = engine::Time::realtimeSinceStartupAsDouble();
    }
    if (fAutoDelayTime > 0) {
        // Without this, the timer of an earlier call could release the defence before the new
        // delay is over.
        CancelInvoke("InvokeCloseTouchDefence");
        Invoke("InvokeCloseTouchDefence", fAutoDelayTime);
    } else {
        // A delay of zero or less starts no timer and drops the stored callback; a positive one
        // keeps it for InvokeCloseTouchDefence.
        m_pInvokeCloseTouchDefenceDelegate = nullptr;
    }
}

void UIPopupPanelManager::CloseTouchDefence() {
    m_pInvokeCloseTouchDefenceDelegate = nullptr;
    CancelInvoke("InvokeCloseTouchDefence");
    // A loading icon still waiting for its timer would otherwise appear after the defence has
    // closed.
    CancelInvoke("InvokSetLoadingIcon");
    if (UserTouchDefence* defence = touchDefence()) {
        defence->SetCollider(false);
        defence->SetLoadingIcon(false);
        defence->SetBlackBack(false);
    }
}

bool UIPopupPanelManager::IsOpenTouchDefence() const {
    const UserTouchDefence* defence = touchDefence();
    return defence && defence->IsCollider();
}

bool UIPopupPanelManager::IsActiveInputDefence() { return Instance().IsOpenTouchDefence(); }

void UIPopupPanelManager::SetInvokeTouchDefenceDelegate(std::function<void()> callback) {
    m_pInvokeCloseTouchDefenceDelegate = std::move(callback);
}

void UIPopupPanelManager::InvokeCloseTouchDefence() {
    // Called through a copy, since the callback may itself call CloseTouchDefence, which resets
    // the member. The defence is still on at this point, and one opened again by the callback is
    // closed by the next line.
    if (auto callback = m_pInvokeCloseTouchDefenceDelegate) callback();
    CloseTouchDefence();
}

// Input is blocked at once, the icon follows after AutoVisibleIcon seconds. With an icon time of 2
// and a close delay of 1, the close cancels the icon before it shows.
void UIPopupPanelManager::SetInputDefenceLoadingIcon(float AutoVisibleIcon, float fAutoDelayTime) {
    OpenTouchDefence(fAutoDelayTime);
    if (!touchDefence()) return;
    CancelInvoke("InvokSetLoadingIcon");
    Invoke("InvokSetLoadingIcon", AutoVisibleIcon);
}

void UIPopupPanelManager::SetInputDefenceBlackBack(float fAutoDelayTime) {
    OpenTouchDefence(fAutoDelayTime);
    UserTouchDefence* defence = touchDefence();
    if (!defence) return;
    // A pending icon timer would end in InvokSetLoadingIcon, which switches the black back off
    // again.
    CancelInvoke("InvokSetLoadingIcon");
    defence->SetLoadingIcon(false);
    defence->SetBlackBack(true);
}

void UIPopupPanelManager::InvokSetLoadingIcon() {
    if (UserTouchDefence* defence = touchDefence()) {
        defence->SetLoadingIcon(true);
        defence->SetBlackBack(false);
    }
}
