#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

namespace harbour {

class AStarPath;
class BridgeController;
class GameController;
class ShopperController;

// A tourist boat: sent by a spawner to a free berth, it moors, lands its shoppers one a second,
// waits until all of them have boarded again and sails back to its spawner's return point, where
// it goes back to the boat pool. It is also the base of the take-out boat and of the train,
// which replace its per-frame behaviour with their own.
class BoatController : public engine::Behaviour {
public:
    enum class BoatState : int32_t { Queue = 0, GoParkPoint = 1, Parking = 2, Back = 3 };

    // The heading of a moored boat, in Euler degrees.
    static constexpr engine::Vector3 kMooringAngles{0.0f, -110.0f, 0.0f};
    // Seconds the turn to the mooring heading takes.
    static constexpr float kMooringTurnSeconds = 2.0f;
    // The path agent's speed once the tutorial lets its first boat go on.
    static constexpr float kRelifeSpeed = 10.0f;
    // The graph mask of boats not yet sent to a berth: the water lanes, graphs 1 to 4.
    static constexpr uint32_t kWaterLanes = 0b11110u;

    // Set by whoever releases the boat.
    GameController* gameController = nullptr;
    // Shoppers landed per visit.
    int32_t maxCapacity = 5;
    BoatState _boatState = BoatState::Queue;
    // The boat's own path agent; taken from its object at Awake when the scene did not wire it.
    AStarPath* astarPath = nullptr;
    // Landed and not yet boarded again.
    std::vector<ShopperController*> shopperList;
    // Where the boat sails when it leaves.
    engine::Vector3 backPoint{0.0f};
    bool isTrain = false;
    // The wake, shown while sailing away, and the effect played on mooring. Either may be absent.
    engine::GameObject* waveEffects = nullptr;
    engine::GameObject* parkEffect = nullptr;
    BridgeController* targetBridge = nullptr;
    // The boat may leave by itself once empty; the tutorial holds its first boat back.
    bool isCanBack = true;

    // Moored: returning shoppers may board.
    bool canPickUp() const { return _boatState == BoatState::Parking; }

    // A tourist boat for the BoatPool: the mesh "boat", a path agent at kRelifeSpeed on the
    // water lanes, this behaviour and its two effects.
    static engine::ObjectTemplate Template();

    void Awake() override;
    // Moors on reaching its berth; goes back to the pool on reaching its return point.
    void Update() override;

    // Sends the boat to `targetBridge`, or straight back when no shop takes shoppers. A tourist
    // boat (`newplayer`) keeps to its berth's water lane and, during the tutorial, is handed to
    // the tutorial and held until the tutorial lets it go.
    void LeaveToTargetBridge(BridgeController* targetBridge, bool newplayer);
    // Sails to backPoint; the berth is free for the next boat at once.
    void Back();
    // A returning shopper boards: back to the shopper pool. The boat leaves once the last one is
    // aboard, unless it is the train or held by the tutorial.
    void PickUpShopper(ShopperController* shopper);
    // Lands maxCapacity shoppers, one a second (a routine for StartCoroutine).
    engine::Routine CreateShopper();
    // The tutorial lets its first boat leave; it does at once when nobody is ashore.
    void NewPlayerBack();
    void RelifeSpeed();
    // As taken from the pool: no berth, not yet sent, nobody ashore.
    void Reset();
    void SetBackPoint(const engine::Vector3& position) { backPoint = position; }
    // The wake restarts and the mooring effect stops, and the other way round.
    void PlayWaveEffect();
    void StopWaveEffect();

protected:
    // Children "Wave" (a looping wake) and "Park" (one burst), both hidden until played.
    static void AddEffects(engine::Scene& scene, BoatController& boat);
    // Lands one shopper at a random spot of targetBridge's landing area.
    void AddShopper();
    // The tourist boat has reached its berth: it turns to its heading and lands its shoppers.
    void ArriveBridge();
    // The path agent has arrived at its latest destination.
    bool Arrived() const;
};

}  // namespace harbour
