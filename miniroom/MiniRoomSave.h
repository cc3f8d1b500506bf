#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/Enumerations.h"

namespace kb {

// One placed object of the room as the room file keeps it.
struct MiniRoomSceneObjectStruct {
    std::int32_t id = 0;
    MiniRoomCategories roomCategory = MiniRoomCategories::Background;
    float positionX = 0;
    float positionY = 0;
    float rotation = 0;  // degrees, 0 to 360
    float scale = 1;
    bool isFlipped = false;

    bool operator==(const MiniRoomSceneObjectStruct&) const = default;
};

// The room file's record: the unlocked records ("3:Furniture"), the placed objects back to front
// and the background's id.
struct MiniRoomSave {
    std::vector<std::string> objectsFactories;
    std::vector<MiniRoomSceneObjectStruct> objectsInScene;
    std::int32_t backgroundID = 0;

    // Compact JSON, members in file order, whole numbers of the float members written with ".0".
    std::string ToText() const;
    // Nothing when the text is not one complete JSON object. Absent members read as empty (0 for
    // the background), whole numbers may be written as 1.0; a placed object without a readable
    // "id" and "roomCategory" is skipped, its other members default when absent or unreadable
    // (an unreadable one with a log line). `lossy`, when given, says whether anything of the text
    // was skipped or unreadable.
    static std::optional<MiniRoomSave> FromText(const std::string& text, bool* lossy = nullptr);
};

// The name a category has in "objectsFactories".
const std::string& MiniRoomCategoryName(MiniRoomCategories category);

// An "objectsFactories" entry: the record's id and category.
struct MiniRoomFactoryEntry {
    std::int32_t id = 0;
    MiniRoomCategories roomCategory = MiniRoomCategories::Background;
};
// Nothing (with a log line) for an entry without ":" or whose id is not a decimal integer; a
// category text that names no category reads as Background.
std::optional<MiniRoomFactoryEntry> ParseFactoryEntry(const std::string& entry);
// The entry for a record: id, ":", category name.
std::string FactoryEntry(std::int32_t id, MiniRoomCategories category);

}  // namespace kb
