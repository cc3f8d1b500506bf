/*
 * Keeps the balance and the experience, and derives the level from a table of thresholds. The
 * table is built in Awake, because GetLevel and the bar's limits index it from Start onwards.
 * AddXP and SetXP raise onXpChanged before they call UpdateLevel, so listeners to that event still
 * read the old level and need onLevelUp for the new one.
 */
#include "progression/PlayerHandler.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/Math.h"

namespace kb {

void PlayerHandler::Update(float) {
    if (engine().input().GetKeyDown(Key::Space)) AddXP(2);
}

void PlayerHandler::Start() {
    SetMoney(0);
    auto* gm = GameManager::Instance;
    if (!gm) return;
    payOut_ = gm->onPayOut.Subscribe([this, gm](Component*, const GameManager::Payout& e) {
        if (gm->playerHandler != this) return;
        SetMoney(SaturatingAdd(GetMoney(), e.money));
        AddXP(e.xp);
    });
    // The level is written for other readers; here it follows from the experience.
    saved_ = SaveHandler::Keep(
        gm, SaveHandler::RestorePhase::Wallet,
        [this](Save& save) {
            save.playerMoney = money;
            save.playerXP = xp;
            save.playerLevel = level;
        },
        [this](const Save& save) {
            // Restored through the setters so that the labels follow; the saved level is not read
            // back.
            SetMoney(save.playerMoney);
            SetXP(save.playerXP);
        });
}

void PlayerHandler::SetMoney(std::int32_t value) {
    money = value;
    onMoneyChanged.Raise(this, {money});
}

void PlayerHandler::AddMoney(std::int32_t value) {
    SetMoney(SaturatingAdd(money, value));
}

bool PlayerHandler::TryToPurchase(std::int32_t value) {
    if (money < value) return false;
    // Widened before the sign is turned, as the lowest 32-bit value has no positive counterpart.
    SetMoney(SaturatingAdd(money, -std::int64_t{value}));
    return true;
}

void PlayerHandler::AddXP(std::int32_t value) {
    xp = SaturatingAdd(xp, value);
    onXpChanged.Raise(this, {});
    UpdateLevel();
}

void PlayerHandler::SetXP(std::int32_t value) {
    xp = value;
    onXpChanged.Raise(this, {});
    UpdateLevel();
}

std::int32_t PlayerHandler::UpdateLevel() {
    std::int32_t reached = GetLevel(xp);
    // A jump over several levels raises onLevelUp once, with level already at the last of them.
    if (level >= reached) return level;
    level = reached;
    onLevelUp.Raise(this, {});
    return level;
}

// Finds the last entry not above exp by halving the range: Entry(low) stays at or below exp and
// Entry(high) above it. With entries 123 and 304 for levels 1 and 2, 200 gives level 1, and
// exactly 304 gives level 2.
std::int32_t PlayerHandler::GetLevel(std::int32_t exp) const {
    if (Entry(0) >= exp) return 0;
    if (exp >= Entry(maxLevel - 1)) return maxLevel - 1;
    if (maxLevel - 1 < 2) return 0;
    std::int32_t low = 0;
    std::int32_t high = maxLevel - 1;
    std::int32_t width = high - low;
    while (width > 1) {
        std::int32_t mid = low + width / 2;
        if (Entry(mid) > exp)
            high = mid;
        else
            low = mid;
        width = high - low;
    }
    return low;
}

std::int32_t PlayerHandler::GetXpForNextLevel() const {
    std::int32_t at = std::clamp(level, 0, maxLevel);
    return at < maxLevel ? Entry(at + 1) : Entry(at);
}

std::int32_t PlayerHandler::GetCurrentLevelXp() const {
    return Entry(std::clamp(level, 0, maxLevel));
}

void PlayerHandler::SetXpLevels() {
    // One entry more than maxLevel, since GetXpForNextLevel reads up to index maxLevel.
    xpLevels.assign(maxLevel + 1, 0);
    xpLevels[0] = 0;
    xpLevels[1] = 100;
    // Entry 1 is read afresh at each step: the first step turns 100 into 123, which every later
    // step then uses.
    for (std::int32_t n = 1; n <= maxLevel; ++n)
        xpLevels[static_cast<std::size_t>(n)] = (xpLevels[1] + 16) * n + 6 * n * n + n;
}

void PlayerHandler::ReportState(Json& state) const {
    state["money"] = money;
    state["xp"] = xp;
    state["level"] = level;
}

}  // namespace kb
