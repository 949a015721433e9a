#pragma once
#include <functional>
#include <list>
#include <map>
#include <vector>

#include "core/helpers/CommonDefine.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Methods.h"
#include "platform/engine/Ref.h"
#include "ui/framework/UIPopupLevel.h"
#include "ui/framework/UIPopupPanel.h"
#include "ui/framework/UIPopupPanelSet.h"

class UserTouchDefence;

// The screen stack. Popups (PlayPopup) join a stack sorted by depth and take the focus and the
// back key; plain panels (Play) join a list in order of showing and get the back key only when
// no popup is open. The n-th popup open at a level gets the base depth n x 1000 + level x
// 100000; the late frame step moves the focus and routes the back key; CloseAll closes every
// panel at once. It owns the touch defence, a full-screen blocker at depth 50000.
class UIPopupPanelManager : public engine::Behaviour {
public:
    using UIPopupPanelSet = ::UIPopupPanelSet;

    static constexpr int m_Maxpopup = 20;
    static constexpr int m_cstDepth = 1000;
    static constexpr int TouchDefenceDepth = 50000;
    static constexpr const char* TouchDefencePath = "UI/Prefabs/UserTouchDefence";

    // Set on the scene object: the sound of popups opened with sound.
    engine::AudioClipPtr m_PopupOpenSound;
    // Longest time (real seconds) the touch defence stays on without being closed; 0 or less:
    // no limit. Services that never answer must not lock the screen for ever.
    float m_fTouchDefenceTimeout = 30.0f;

    template <class Self = UIPopupPanelManager>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("m_PopupOpenSound", &Self::m_PopupOpenSound),
                                 engine::F("m_fTouchDefenceTimeout", &Self::m_fTouchDefenceTimeout));
    }
    static constexpr auto Methods() {
        return engine::MethodList(engine::M("InvokeCloseTouchDefence", &UIPopupPanelManager::InvokeCloseTouchDefence),
                                  engine::M("InvokSetLoadingIcon", &UIPopupPanelManager::InvokSetLoadingIcon));
    }

    // The live manager, else the first one in the loaded scenes, else a new one on a new scene
    // object "Editmode_UIPopupPanelManager".
    static UIPopupPanelManager& Instance();
    // The live or first found manager; never makes one.
    static UIPopupPanelManager* Existing();

    void Init();

    // --- show ---
    static void Play(UIPopupPanel* popupPanel, UIPopupLevel _level);
    static void Play(UIPopupPanel* popupPanel, const std::vector<UIPopupPanel*>& subPanels, bool isSubPanelVisible);
    static void PlayPopup(UIPopupPanel* popupPanel, bool isSound, UIPopupLevel _popuplevel, bool isSubPanelVisible);
    void PlayPopup(UIPopupPanel* popupPanel, const std::vector<UIPopupPanel*>& subPanels, bool isPopup, bool isSound,
                   UIPopupLevel _popuplevel, bool isSubPanelVisible);

    // --- close ---
    // A panel reports its deactivation: its popup entry (if any) goes.
    void SetUnVisiblePopup(UIPopupPanel* panel);
    void CloseAll();
    // Closes every popup at once (the argument is not used).
    void MoveMainPanel(CommonDefine::MainStateTypes type);

    // --- queries ---
    UIPopupPanel* CurrentPopup() const { return m_currentPopup.get(); }
    bool IsOpenPanelPopup() const { return static_cast<bool>(m_currentPopup); }
    bool IsClose() const { return m_isClose; }
    bool IsOpenCheckPopup(UIPopupPanel* checkPanel) const;
    void OnIngamePausePopup() {}
    const std::vector<UIPopupPanelSet>& popupStack() const { return m_listPopup; }
    int OpenPopupCount(UIPopupLevel level) const;
    int OpenPanelCount(UIPopupLevel level) const;

    // --- touch defence ---
    void OpenTouchDefence(float fAutoDelayTime);
    void CloseTouchDefence();
    bool IsOpenTouchDefence() const;
    static bool IsActiveInputDefence();
    void SetInvokeTouchDefenceDelegate(std::function<void()> callback);
    void InvokeCloseTouchDefence();
    void SetInputDefenceLoadingIcon(float AutoVisibleIcon, float fAutoDelayTime);
    void SetInputDefenceBlackBack(float fAutoDelayTime);
    void InvokSetLoadingIcon();
    UserTouchDefence* touchDefence() const;

    void Update() override;
    void LateUpdate() override;

private:
    void PopupPanelIn(UIPopupPanelSet set, UIPopupLevel level, bool isSubPanelVisible);
    void PlaceUnderParent(UIPopupPanel& panel);
    void FocusSet(const UIPopupPanelSet& set);
    void BackButton();
    void CreateTouchDefence();
    static void Decrement(std::map<UIPopupLevel, int>& counts, UIPopupLevel level);

    bool m_isClose = false;
    std::function<void()> m_pInvokeCloseTouchDefenceDelegate;
    bool m_isAwake = false;
    std::map<UIPopupLevel, int> m_dicOpenPopupIndex;
    std::map<UIPopupLevel, int> m_dicOpenPanelIndex;
    engine::Ref<UIPopupPanel> m_currentPopup;
    std::vector<UIPopupPanelSet> m_listPopup;
    std::list<engine::Ref<UIPopupPanel>> m_listPanel;
    std::vector<engine::Ref<UIPopupPanel>> m_listLevelPopups;
    engine::Ref<engine::Transform> m_Parent;
    engine::Ref<UserTouchDefence> m_UserTouchDefence;
    double m_touchDefenceOpenedAt = 0;

    static inline engine::Ref<UIPopupPanelManager> m_instance;
};
