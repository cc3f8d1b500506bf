#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Json.h"

namespace kb {

// The save file's record: the player's progress, its lists written as small texts with their own
// separators ("Rice,True", "A(Clone)-0:True|1:False|", "WorldBackground,Sky(Clone)"). The members
// are the file's format; each subsystem fills and reads its own (SaveHandler's events).
struct Save {
    std::int32_t playerMoney = 0;
    std::int32_t playerXP = 0;
    std::int32_t playerLevel = 0;
    std::string selectedAdmin;
    std::int32_t selectedAdminOutfit = 0;
    std::string selectFoodMenu;
    std::vector<std::string> itemsUnlocked;
    std::vector<std::string> galleryPicturesUnlocked;
    std::vector<std::string> administratorsUnlocked;
    std::vector<std::string> administratorsOutfitsUnlocked;
    std::vector<std::string> scenaryCustomizationUnlocked;
    std::vector<std::string> scenaryCustomizationSelectedObjects;

    // Pretty-printed, the twelve members in their order.
    std::string ToText() const;
    // Nothing when the text is not a JSON object. Otherwise every member that reads well is kept
    // (a whole number may be written as 551.0; one beyond the range is clamped), the others keep
    // their values in `base` (when given; the record's defaults otherwise), and `problems`, when
    // given, gets one line per member that was not as written.
    static std::optional<Save> FromText(const std::string& text,
                                        std::vector<std::string>* problems = nullptr,
                                        const Save* base = nullptr);
    // The list entries of this record that `written` lacks, each as `list "entry"`: what writing
    // `written` in its place would lose (names of things this game does not have, say).
    std::vector<std::string> EntriesMissingFrom(const Save& written) const;
    // Two records are equal when every member is: their texts are then the same too.
    bool operator==(const Save&) const = default;
};

// "name,True" entries: the name and whether the flag part says True.
struct ItemInfo {
    std::string itemName;
    bool unlocked = false;

    // The entry as the save writes it: "Rice,True".
    std::string ToText() const { return itemName + (unlocked ? ",True" : ",False"); }
};
ItemInfo ParseItemInfo(const std::string& entry);
// The flag of each ","-entry by its name as `key` gives it; the last entry of a name wins.
// One look-up per record instead of a pass over every entry keeps a long list quick to restore.
template <class Key>
std::unordered_map<std::string, bool> EntryFlags(const std::vector<std::string>& entries, Key key) {
    std::unordered_map<std::string, bool> flags;
    for (const auto& e : entries) {
        ItemInfo entry = ParseItemInfo(e);
        flags[key(entry.itemName)] = entry.unlocked;
    }
    return flags;
}
// The text cut at every occurrence of `separator`.
std::vector<std::string> Split(const std::string& text, char separator);

}  // namespace kb
