#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"

// Binds every shared material of every renderer on its object and below (depth first) again to
// the shader of the same name, once, when it starts.
class RefreshShader : public engine::Behaviour {
public:
    void Refresh();
    void SetShader(engine::Transform& t);

    void Start() override { Refresh(); }

private:
    bool m_Init = false;
};
