#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "records/MiniRoomObjectFactory.h"
#include "rewards/UnlockRequest.h"

namespace kb {

class Toast;

class MiniRoomHandler;
class Node;
class Text;

// One palette button: places its record in the room (or shows it as the background), or, while
// the record is locked, shows its price, level or ad mark and sells it.
class MiniRoomInstantiateItemButton : public Component {
public:
    static constexpr const char* kLevelText = "Level: ";

    MiniRoomHandler* miniRoomHandler = nullptr;
    std::shared_ptr<MiniRoomObjectFactory> miniRoomObjectFactory;
    std::string recordName;        // scene-set, as "miniRoomObjectFactory": the record, by name
    Node* lockedScreen = nullptr;  // the second child
    Node* objectPrice = nullptr;   // the overlay's first child
    Node* objectAds = nullptr;     // the overlay's second child
    Text* priceText = nullptr;     // children 1, 0, 0, 1

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    // Takes the catalogue copy of the record, then shows its lock.
    void CheckItemStatus();
    void HandleLocked();
    void HandleClick();
    // A locked record tapped: the video offer or the purchase confirmation, as its lock says.
    void HandleUnlocking();
    Toast* toast = nullptr;  // scene-set, may be absent: says what a purchase brought
    // Places a new object of `record` where it hides no other one.
    void Place(const std::shared_ptr<MiniRoomObjectFactory>& record);

private:
    int PlayerLevel() const;
    // The record is the player's now: the overlay goes and the catalogue copy is unlocked.
    void Unlocked();

    std::shared_ptr<MiniRoomObjectFactory> definition_;  // the record the scene names
    bool started_ = false;
    UnlockRequest video_, purchase_;
};

}  // namespace kb
