#include "platform/sdk/AdSdk.h"

namespace sdk {
namespace {

struct State {
    bool initialized = false;
    bool consent = false;
    std::optional<int> segmentAge;
    std::string appKey;
    int initCount = 0;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void AdSdk::Reset() { S() = State{}; }
void AdSdk::SetConsent(bool consent) { S().consent = consent; }
void AdSdk::SetSegmentAge(int age) { S().segmentAge = age; }
void AdSdk::Init(const std::string& appKey) {
    S().appKey = appKey;
    S().initialized = true;
    ++S().initCount;
}
bool AdSdk::isInitialized() { return S().initialized; }
bool AdSdk::consent() { return S().consent; }
std::optional<int> AdSdk::segmentAge() { return S().segmentAge; }
int AdSdk::initCount() { return S().initCount; }

}  // namespace sdk
