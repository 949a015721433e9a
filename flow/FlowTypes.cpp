/*
 * Enters the flow scripts in the engine's type registry, each under a name equal to its class name
 * and with a base type. QZRPhaseManager names PhaseManager as its base and the others name
 * engine::Behaviour, even PhaseChangeStage, which derives from it only through PhaseBase.
 */
#include "flow/FlowTypes.h"

#include "flow/EyeCatchPanel.h"
#include "flow/PhaseChangeStage.h"
#include "flow/PhaseMain.h"
#include "flow/PhaseManager.h"
#include "flow/PhaseReady.h"
#include "flow/PhaseTitle.h"
#include "flow/QZRPhaseManager.h"
#include "flow/SplashPanel.h"
#include "platform/engine/TypeRegistration.h"

void RegisterFlowTypes() {
    engine::TypeRegistry::Register<EyeCatchPanel, engine::Behaviour>("EyeCatchPanel");
    engine::TypeRegistry::Register<PhaseChangeStage, engine::Behaviour>("PhaseChangeStage");
    engine::TypeRegistry::Register<PhaseMain, engine::Behaviour>("PhaseMain");
    engine::TypeRegistry::Register<PhaseManager, engine::Behaviour>("PhaseManager");
    engine::TypeRegistry::Register<PhaseReady, engine::Behaviour>("PhaseReady");
    engine::TypeRegistry::Register<PhaseTitle, engine::Behaviour>("PhaseTitle");
    engine::TypeRegistry::Register<QZRPhaseManager, PhaseManager>("QZRPhaseManager");
    engine::TypeRegistry::Register<SplashPanel, engine::Behaviour>("SplashPanel");
}
