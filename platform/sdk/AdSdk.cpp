/*
 * Simulates an advertisement SDK over one process-wide state: loads and shows read a cycling list
 * of outcomes, and each result becomes a pending answer with a due time. Pump, posted to the
 * main-thread queue, hands due answers to the listener and posts itself again while others wait.
 * The callbacks look up the listener when they run, so an answer goes to the listener set at
 * delivery, not at the call.
 */
#include "platform/sdk/AdSdk.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Time.h"

namespace sdk {
namespace {

struct PendingAnswer {
    double due = 0;
    std::string text;
    std::function<void()> deliver;
};

struct State {
    bool initialized = false;
    bool consent = false;
    std::optional<int> segmentAge;
    std::string appKey;
    int initCount = 0;
    bool integrationValidated = false;
    bool networkTracking = false;
    bool paused = false;
    bool interstitialLoaded = false;
    int showCount = 0;
    // Never empty: it starts with one default answer and SetOutcomes refuses an empty list, so
    // indexing with `next` and the modulo in TakeOutcome are valid.
    std::vector<AdSdk::Answer> outcomes{AdSdk::Answer{}};
    std::size_t next = 0;
    float answerDelay = AdSdk::DefaultAnswerDelay;
    AdSdkEvents events;
    std::vector<PendingAnswer> pending;
    bool pumpPosted = false;
};

State& S() {
    static State state;
    return state;
}

void Print(const std::string& text) { engine::Log::Info("ad sdk: " + text); }

const AdSdk::Answer& Current() { return S().outcomes[S().next]; }

// Returns a copy and moves on, wrapping at the end: with three outcomes, `next` goes 0, 1, 2, 0.
// Current only peeks.
AdSdk::Answer TakeOutcome() {
    AdSdk::Answer answer = Current();
    S().next = (S().next + 1) % S().outcomes.size();
    return answer;
}

std::string OutcomeText(const AdSdk::Answer& answer) {
    switch (answer.outcome) {
        case AdSdk::Outcome::Rewarded: return "rewarded";
        case AdSdk::Outcome::Closed: return "closed";
        case AdSdk::Outcome::Failed: return "failed:" + std::to_string(answer.code);
        case AdSdk::Outcome::None: return "none";
        case AdSdk::Outcome::Silent: return "silent";
    }
    return "?";
}

// The flag is cleared before delivery so that a listener that queues a new answer can post the
// next Pump itself; the check afterwards then avoids posting a second one.
void Pump() {
    S().pumpPosted = false;
    AdSdk::DeliverDueAnswers();
    if (!S().pending.empty() && !S().pumpPosted) {
        S().pumpPosted = true;
        engine::MainThreadQueue::Post(Pump);
    }
}

// Queues an answer `steps` answer delays from now.
void Queue(int steps, std::string text, std::function<void()> deliver) {
    // With a delay of 0.5, two steps queued at time 10 fall due at 11. A later SetAnswerDelay does
    // not move answers already queued.
    const double due = engine::Time::unscaledTimeAsDouble() + static_cast<double>(S().answerDelay) * steps;
    S().pending.push_back({due, std::move(text), std::move(deliver)});
    // A new world empties the main-thread queue, and with it a posted delivery.
    if (!S().pumpPosted || engine::MainThreadQueue::pendingCount() == 0) {
        S().pumpPosted = true;
        engine::MainThreadQueue::Post(Pump);
    }
}

void ReportAvailability(int steps, bool available) {
    Queue(steps, std::string("rewarded video available: ") + (available ? "yes" : "no"),
           [available] { S().events.rewardedVideoAvailabilityChanged(available); });
}

}  // namespace

void AdSdk::Reset() { S() = State{}; }

void AdSdk::SetOutcomes(std::vector<Answer> outcomes) {
    if (outcomes.empty()) return;
    S().outcomes = std::move(outcomes);
    // The old index could lie past the end of a shorter list.
    S().next = 0;
}

void AdSdk::SetAnswerDelay(float seconds) { S().answerDelay = std::max(seconds, 0.0f); }

void AdSdk::SetListener(AdSdkEvents events) { S().events = std::move(events); }
void AdSdk::ClearListener() { S().events = AdSdkEvents{}; }

void AdSdk::SetConsent(bool consent) { S().consent = consent; }
void AdSdk::SetSegmentAge(int age) { S().segmentAge = age; }
void AdSdk::ValidateIntegration() { S().integrationValidated = true; }

void AdSdk::Init(const std::string& appKey) {
    S().appKey = appKey;
    S().initialized = true;
    ++S().initCount;
    Print("started");
    // Peeks without using the outcome up, so the first load or show still gets it.
    ReportAvailability(1, Current().outcome != Outcome::None);
}

void AdSdk::SetNetworkTracking(bool on) { S().networkTracking = on; }

void AdSdk::OnApplicationPause(bool paused) {
    S().paused = paused;
    Print(paused ? "paused" : "resumed");
}

bool AdSdk::IsInterstitialReady() {
    return S().initialized && S().interstitialLoaded && Current().outcome != Outcome::None;
}

// Only None is used up by a load; another outcome stays for the show. With None then Rewarded, the
// first load fails, the second succeeds and the show takes Rewarded.
void AdSdk::LoadInterstitial() {
    if (!S().initialized) return;
    Print("interstitial load");
    if (Current().outcome == Outcome::None) {
        // Nothing to fill this request: the outcome is used up, and nothing is ready.
        TakeOutcome();
        S().interstitialLoaded = false;
        Queue(1, "interstitial load failed: 509", [] { S().events.interstitialLoadFailed(509); });
        ReportAvailability(1, false);
        return;
    }
    Queue(1, "interstitial ready", [] {
        // Set at delivery, so a first load does not read as ready before its answer, and set ahead
        // of the callback, so a listener that shows at once has its clearing of the flag kept.
        S().interstitialLoaded = true;
        S().events.interstitialReady();
    });
}

void AdSdk::ShowInterstitial() {
    // One load serves one show, whatever its outcome.
    S().interstitialLoaded = false;
    ++S().showCount;
    const AdSdk::Answer answer = TakeOutcome();
    Print("interstitial show: " + OutcomeText(answer));
    switch (answer.outcome) {
        case Outcome::Rewarded:
            Queue(1, "interstitial shown", [] { S().events.interstitialShowSucceeded(); });
            Queue(2, "interstitial closed", [] { S().events.interstitialClosed(); });
            break;
        case Outcome::Closed:
            Queue(1, "interstitial closed", [] { S().events.interstitialClosed(); });
            break;
        case Outcome::Failed:
        case Outcome::None: {
            const int code = answer.outcome == Outcome::Failed ? answer.code : 509;
            Queue(1, "interstitial show failed: " + std::to_string(code),
                   [code] { S().events.interstitialShowFailed(code); });
            break;
        }
        case Outcome::Silent: break;
    }
}

bool AdSdk::IsRewardedVideoAvailable() { return S().initialized && Current().outcome != Outcome::None; }

void AdSdk::ShowRewardedVideo() {
    ++S().showCount;
    const AdSdk::Answer answer = TakeOutcome();
    Print("rewarded video show: " + OutcomeText(answer));
    // Delay of the show's last answer. The availability report uses it too and is queued later, so
    // with equal due times the stable sort puts it after the close.
    int steps = 1;
    switch (answer.outcome) {
        case Outcome::Rewarded:
            Queue(1, "rewarded video rewarded", [] { S().events.rewardedVideoRewarded(); });
            Queue(steps = 2, "rewarded video closed", [] { S().events.rewardedVideoClosed(); });
            break;
        case Outcome::Closed:
            Queue(1, "rewarded video closed", [] { S().events.rewardedVideoClosed(); });
            break;
        case Outcome::Failed:
        case Outcome::None: {
            const int code = answer.outcome == Outcome::Failed ? answer.code : 509;
            Queue(1, "rewarded video show failed: " + std::to_string(code),
                   [code] { S().events.rewardedVideoShowFailed(code); });
            break;
        }
        // Returns rather than breaks, so no availability report follows either.
        case Outcome::Silent: return;
    }
    // A video is available again after each show, unless the next outcome has nothing.
    ReportAvailability(steps, Current().outcome != Outcome::None);
}

void AdSdk::DeliverDueAnswers() {
    const double now = engine::Time::unscaledTimeAsDouble();
    // Answers in order of their time, those of the same time in the order they were queued;
    // an answer may queue others, which wait for a later delivery.
    std::stable_sort(S().pending.begin(), S().pending.end(),
                     [](const PendingAnswer& a, const PendingAnswer& b) { return a.due < b.due; });
    // Due answers leave the pending list before one runs: a listener may start another show, and
    // its push_back would invalidate iterators into the list.
    std::vector<PendingAnswer> due;
    // An answer due exactly now is delivered: at 10.5, those due at 10.5 go out and one due at 11
    // stays.
    auto firstLater = std::find_if(S().pending.begin(), S().pending.end(),
                                   [now](const PendingAnswer& answer) { return answer.due > now; });
    due.assign(std::make_move_iterator(S().pending.begin()), std::make_move_iterator(firstLater));
    S().pending.erase(S().pending.begin(), firstLater);
    for (PendingAnswer& answer : due) {
        Print(answer.text);
        answer.deliver();
    }
}

bool AdSdk::isInitialized() { return S().initialized; }
bool AdSdk::consent() { return S().consent; }
std::optional<int> AdSdk::segmentAge() { return S().segmentAge; }
int AdSdk::initCount() { return S().initCount; }
bool AdSdk::integrationValidated() { return S().integrationValidated; }
bool AdSdk::networkTracking() { return S().networkTracking; }
bool AdSdk::paused() { return S().paused; }
int AdSdk::showCount() { return S().showCount; }
// Answers of a batch under delivery are already out of this count.
std::size_t AdSdk::pendingAnswerCount() { return S().pending.size(); }

}  // namespace sdk
