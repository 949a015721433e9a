#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Methods.h"
#include "platform/engine/Ref.h"

// A placeholder advertisement panel: while shown it stops game time; its buttons report to the
// advertisement manager as the SDK would (shown, failed with "no fill", closed).
class PanelTempAds : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> go;
    // The time scale to restore, saved at start.
    float backup = 1.0f;

    template <class Self = PanelTempAds>
    static constexpr auto Fields() { return engine::FieldList(engine::F("go", &Self::go)); }
    static constexpr auto Methods() {
        return engine::MethodList(engine::M("AdsFailed", &PanelTempAds::AdsFailed),
                                  engine::M("AdsClosed", &PanelTempAds::AdsClosed));
    }

    void Start() override;
    void SetActiveAds(bool active);
    void AdsFailed();
    void AdsClosed();

private:
    // Hides the panel and gives game time back; false without a panel.
    bool Hide();
};
