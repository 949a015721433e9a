/*
 * Moves effect objects frame by frame from a start point to an end point and reports arrivals.
 * AddFX and AddFXAbs append to fxInfos and switch stepping on; Update moves the entries, runs the
 * callback on arrival, and destroys the effect once its delete time has passed. Finished indices
 * gather in _finished and leave the list only after the walk, so the indices stay valid during it.
 */
#include "simulation/FXMoveManager.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "simulation/Stage.h"
#include "simulation/StageScreens.h"

void FXMoveManager::AddFX(engine::GameObject* fx, engine::Vector3 startPosition, engine::Vector3 destPosition,
                          ReachCallback callback) {
    if (off_fx) {
        StageScreens::Current().RefreshMain(true);
        if (Stage* stage = Stage::Instance_noneCreate()) stage->UpdateCoin();
        return;
    }
    if (fx) AddFXAbs(fx, startPosition, destPosition, std::move(callback));
}

void FXMoveManager::AddFXAbs(engine::GameObject* fx, engine::Vector3 startPosition, engine::Vector3 destPosition,
                             ReachCallback callback) {
    if (!fx) return;
    const engine::Vector3 way = destPosition - startPosition;
    if (!std::isfinite(way.magnitude())) {
        // A point that maps nowhere (behind the camera, no camera): the effect arrives at once.
        engine::Log::Warning("FXMoveManager: a flight without a finite length arrives at once");
        engine::DestroyImmediate(fx);
        if (callback) callback();
        return;
    }
    FXInfo info;
    info.fxObject = fx;
    info.particleSystem = fx->GetComponentInChildren<engine::ParticleSystem>(true);
    engine::Transform& moved = fx->transform();
    moved.SetParent(&transform(), false);
    // The local reset comes before the world position is set; the other way round it would put the
    // effect back on the manager's own position.
    moved.SetLocalPosition(engine::Vector3::zero());
    moved.SetLocalRotation(engine::Quaternion::identity());
    moved.SetLocalScale(engine::Vector3::one());
    moved.SetPosition(startPosition);
    fx->SetActive(false);
    info.remainDist = way.magnitude();
    // Avoids a division by zero. A way shorter than the threshold but not zero still counts down
    // and calls back, only without moving.
    info.moveDir = info.remainDist > 0.00001f ? way / info.remainDist : engine::Vector3::zero();
    info.currentPos = startPosition;
    info.destPos = destPosition;
    info.reachCallback = std::move(callback);
    fxInfos.push_back(std::move(info));
    SetStepping(true);
}

void FXMoveManager::Update() {
    if (fxInfos.empty()) {
        SetStepping(false);  // out of the frame walk until there is work again
        return;
    }
    const engine::DateTime now = engine::Clock::UtcNow();
    const float frameStep = speed * engine::Time::deltaTime();
    _finished.clear();
    // By index over the count at the start: a callback may add flights (they wait for the next
    // frame) and may grow the list under us.
    const size_t count = fxInfos.size();
    for (size_t i = 0; i < count; ++i) {
        engine::GameObject* fx = fxInfos[i].fxObject.get();
        // Destroyed elsewhere: the entry goes without its callback.
        if (!fx) {
            _finished.push_back(i);
            continue;
        }
        if (fxInfos[i].remainDist <= 0) {
            // A zero-length flight still has MinValue here and goes at once; an arrived one waits
            // out delayDeleteTime.
            if (fxInfos[i].deleteTime < now) {
                engine::DestroyImmediate(fx);
                _finished.push_back(i);
            }
            continue;
        }
        if (!fx->activeSelf()) {
            fx->SetActive(true);
            if (engine::ParticleSystem* particles = fxInfos[i].particleSystem.get()) particles->Play();
        }
        FXInfo& info = fxInfos[i];
        // The last step is cut to what is left, so the remainder ends at exactly 0: at speed 2.5
        // and 0.1 s frames, 0.6 units go as 0.25, 0.25 and 0.1.
        const float step = std::min(info.remainDist, frameStep);
        info.currentPos += info.moveDir * step;
        fx->transform().SetPosition(info.currentPos);
        info.remainDist -= step;
        if (info.remainDist <= 0) {
            info.deleteTime = now.AddSeconds(delayDeleteTime);
            // Copied out: the callback may add a flight, which can move the list's storage.
            ReachCallback reached = info.reachCallback;
            reached();
        }
    }
    // From the highest index down, so an erase does not shift those still to come; flights added
    // by callbacks sit behind them all.
    for (auto it = _finished.rbegin(); it != _finished.rend(); ++it)
        fxInfos.erase(fxInfos.begin() + static_cast<std::ptrdiff_t>(*it));
}
