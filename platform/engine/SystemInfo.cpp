/*
 * Keeps the two device texts in function-local statics, each built from its default on first use.
 * The getters return references to them, so a reference taken earlier shows the text of a later
 * set or reset.
 */
#include "platform/engine/SystemInfo.h"

namespace engine {

namespace {
std::string& Model() {
    static std::string model = SystemInfo::DefaultDeviceModel;
    return model;
}
std::string& System() {
    static std::string system = SystemInfo::DefaultOperatingSystem;
    return system;
}
}  // namespace

const std::string& SystemInfo::deviceModel() { return Model(); }
const std::string& SystemInfo::operatingSystem() { return System(); }
void SystemInfo::SetDeviceModel(std::string model) { Model() = std::move(model); }
void SystemInfo::SetOperatingSystem(std::string system) { System() = std::move(system); }
void SystemInfo::Reset() {
    Model() = DefaultDeviceModel;
    System() = DefaultOperatingSystem;
}

}  // namespace engine
