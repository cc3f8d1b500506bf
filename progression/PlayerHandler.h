#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/StateReporter.h"
#include "persistence/SaveHandler.h"

namespace kb {

// The player's money, experience and level; the only writer of them.
class PlayerHandler : public Component, public StateReporter {
public:
    struct MoneyChange {
        std::int32_t value = 0;  // the balance after the change
    };

    static constexpr std::int32_t maxLevel = 101;

    std::int32_t money = 0;
    std::vector<std::int32_t> xpLevels;  // entry n: least experience of level n
    std::int32_t xp = 100;               // scene-set
    std::int32_t level = 1;              // scene-set; only grows

    Event<MoneyChange> onMoneyChanged;
    // The pictures of what a level unlocks, gathered for the level-up window from the
    // subsystems above the wallet (the administrators).
    struct LevelUnlocks {
        std::int32_t level = 0;
        std::vector<std::string>* pictures = nullptr;
    };

    Event<EmptyRecord> onLevelUp;
    Event<LevelUnlocks> onCollectLevelUnlocks;
    Event<EmptyRecord> onXpChanged;

    void Awake() override { SetXpLevels(); }
    void Start() override;
    void Update(float dt) override;

    std::int32_t GetMoney() const { return money; }
    void SetMoney(std::int32_t value);
    void AddMoney(std::int32_t value);
    bool HasEnoughMoney(std::int32_t value) const { return money >= value; }
    bool TryToPurchase(std::int32_t value);

    void AddXP(std::int32_t value);
    void SetXP(std::int32_t value);
    std::int32_t Level() const { return level; }
    std::int32_t XP() const { return xp; }
    void SetXPQuietly(std::int32_t value) { xp = value; }  // the XP property's setter

    std::int32_t UpdateLevel();
    std::int32_t GetLevel(std::int32_t exp) const;
    std::int32_t GetXpForNextLevel() const;
    std::int32_t GetCurrentLevelXp() const;
    void SetXpLevels();
    // Adds the pictures the subsystems above plug in for what this level unlocks.
    void CollectLevelUnlocks(std::int32_t level, std::vector<std::string>& pictures) {
        onCollectLevelUnlocks.Raise(this, {level, &pictures});
    }

    void ReportState(Json& state) const override;

private:
    Subscription payOut_;
    SaveHandler::Entries saved_;  // the wallet's entries: money, experience and level
    std::int32_t Entry(std::int32_t n) const { return xpLevels[static_cast<std::size_t>(n)]; }
};

}  // namespace kb
