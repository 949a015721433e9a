#pragma once
#include <string>
#include <vector>

#include "platform/android/AndroidBridge.h"

#include "core/helpers/GameObjectUtility.h"
#include "online/services/AccountManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/EventListener.h"
#include "screens/ScreensWorld.h"
#include "simulation/CollectionManager.h"
#include "simulation/FXMoveManager.h"

namespace popups_test {

using screens_test::BigDecimal;

// The screens' world with a loaded first stage, and the few moves the popup tests make.
class PopupWorld : public screens_test::ScreensWorld {
protected:
    void SetUp() override {
        ScreensWorld::SetUp();
        ASSERT_TRUE(Load(1001));
        CollectionManager::Instance().Init();  // process-wide: back to this test's fresh account
    }

    template <class T>
    T* Open() {
        T* panel = PrefabManager::Instance().Get<T>();
        EXPECT_NE(panel, nullptr);
        if (panel) UIPopupPanelManager::PlayPopup(panel, false, UIPopupLevel::Bottom, true);
        return panel;
    }
    template <class T>
    static bool Shown(const T& target) {
        return GameObjectUtility::IsSafeActive(target);
    }
    // A tap on the object, as the UI camera delivers it.
    static void Click(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        widgets::EventListener* listener = widgets::EventListener::Get(go);
        ASSERT_NE(listener, nullptr);
        listener->OnClick();
    }
    static void Click(const engine::Ref<engine::GameObject>& target) { Click(target.get()); }
    // The addresses handed to the device's viewer since the bridge was last reset.
    static std::vector<std::string> OpenedAddresses() {
        std::vector<std::string> out;
        const std::string prefix = "android.net.Uri.parse(\"";
        for (const auto& request : android::AndroidBridge::Requests()) {
            const std::string text = request.ToString();
            if (text.rfind(prefix, 0) == 0) out.push_back(text.substr(prefix.size(), text.size() - prefix.size() - 2));
        }
        return out;
    }
    static void SetGems(int64_t gems) {
        AccountManager& account = AccountManager::Instance();
        account.IncreaseCash(gems - account.Cash());
    }
};

}  // namespace popups_test
