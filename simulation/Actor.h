#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "refdata/CatType.h"
#include "simulation/ActBehaviorManager.h"
#include "simulation/CatAIPath.h"
#include "simulation/CatAnimator.h"
#include "simulation/CatModel.h"
#include "simulation/Emotion.h"
#include "simulation/WayPointType.h"

class WayPoint;

// A cat of the running stage: its state and sub-state (stepped once per frame by its behaviour
// tree through the Action operations, each answering done or still running), its looks and
// animation, its emotion, the marker it holds and its walking. ActServer (staff) and
// ActCustomer are the cats; see docs/actors.md.
class Actor : public engine::Behaviour {
public:
    enum class State { None = 0, InBox = 1, Idle = 2, Rest = 3, Order = 4, Cook = 5, Serve = 6, GoOut = 7 };
    enum class MainObjectValue { Order = 0, Cook = 1, Serve = 2, GetOut = 3 };
    using ListType = ActBehaviorManager::ListType;

    int _MainObject = 0;
    int _SubObject = 0;
    // The sub-state's name: always a name that lasts the run (a literal), never a copy.
    std::string_view strObject;
    State state = State::None;
    int id = 0;
    CatType catType = CatType::None;
    // Made by Init; held in the cat itself, so a frame's update reads no separate allocation.
    std::optional<CatAnimator> animator;
    std::optional<CatModel> model;
    float waitTime = 0;
    float maxWaitTime = 1;
    engine::Ref<CatAIPath> aiPath;
    Emotion emotion;
    engine::Ref<WayPoint> useWayPoint;
    bool moveEnd = false;

    ~Actor() override;

    int MainObject() const { return _MainObject; }
    int SubObject() const { return _SubObject; }
    int ID() const { return id; }
    Emotion& GetEmotion() { return emotion; }

    virtual void SetState(State value);
    virtual void Init(int id, CatType type);
    virtual bool ActionNone() { return false; }
    virtual bool ActionInBox() { return false; }
    virtual bool ActionIdle() { return true; }
    virtual bool ActionRest() { return true; }
    virtual bool ActionOrder() { return true; }
    virtual bool ActionCook() { return true; }
    virtual bool ActionServe() { return true; }
    virtual bool ActionOut() { return true; }
    virtual void Move(const engine::Vector3& pos);
    virtual void OnArrive();
    virtual void _Update() {}

    // strValue is kept as it is given: a name that lasts the run (a literal).
    void SetSubObject(int value, std::string_view strValue) {
        _SubObject = value;
        strObject = strValue;
    }
    void SetWait(float wait);
    // Counts the wait down by the frame time; true once it is over.
    bool IsWait();
    bool IsOrderedPoint() const;
    void SetFace(CatModel::FaceType face, float time) {
        if (model) model->SetFace(face, time);
    }
    void UpdateSpeed();
    // Releases the held marker and holds the new one (nothing for none).
    void SetUseWayPoint(WayPoint* wayPoint);
    void resetMove() { moveEnd = false; }
    bool IsMoveEnd() const { return moveEnd; }
    WayPoint* GetUseWayPoint() const;
    engine::Transform* GetUseWayPointTrans() const;

    bool IsListEmpty(ListType type) const;
    bool IsFirstObject(ListType type, const Actor* actor = nullptr) const;
    bool AddList(ListType type, engine::GameObject* object = nullptr);
    bool RemoveList(ListType type, engine::GameObject* object = nullptr);
    const ActBehaviorManager::ObjectList* GetList(ListType type) const;
    int GetServerCount() const;

    // Shows the dish the cat carries (-1: none).
    void SetCook(int menuId);
    void SetLeft(bool value);
    bool IsModelLoadComplete() const { return model && model->IsLoadComplete(); }
    void PlayLevelUPFX();

    void Update() override;

protected:
    static ActBehaviorManager* Manager();
    void OnDestroy() override;
};
