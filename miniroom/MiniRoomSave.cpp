#include "miniroom/MiniRoomSave.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace kb {

namespace {

// Written members keep their order, and numbers are single-precision floats as the room stores
// them, so 0.1 is written back as 0.1 and 1 as 1.0. Files are read with double precision so that
// a number beyond a float's range costs only its object, not the file.
using RoomJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                      std::int64_t, std::uint64_t, float>;
using ReadJson = nlohmann::json;

const std::vector<std::string>& CategoryNames() {
    static const bool registered = (RegisterCatalogueEnums(), true);
    (void)registered;
    return EnumNames<MiniRoomCategories>();
}

// Members of a placed object in file order, with where each lives in the record.
template <class S, class F>
void ForEachMember(S& s, F&& f) {
    f("id", s.id);
    f("roomCategory", s.roomCategory);
    f("positionX", s.positionX);
    f("positionY", s.positionY);
    f("rotation", s.rotation);
    f("scale", s.scale);
    f("isFlipped", s.isFlipped);
}

RoomJson ToJson(const MiniRoomSceneObjectStruct& o) {
    RoomJson j = RoomJson::object();
    ForEachMember(o, [&](const char* name, const auto& value) {
        using V = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_enum_v<V>)
            j[name] = static_cast<std::int32_t>(value);
        else
            j[name] = value;
    });
    return j;
}

bool Read(const ReadJson& j, std::int32_t& out) {
    // Another writer may give a whole number as 1.0; one beyond the range names no record.
    return ReadWholeNumber(j, out) == NumberFit::Exact;
}
bool Read(const ReadJson& j, float& out) {
    if (!j.is_number()) return false;
    // A number beyond a float's range would be written back as null.
    auto v = static_cast<float>(j.get<double>());
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}
bool Read(const ReadJson& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}
bool Read(const ReadJson& j, MiniRoomCategories& out) {
    std::int32_t v = 0;
    if (!Read(j, v) || v < 0 || static_cast<std::size_t>(v) >= CategoryNames().size()) return false;
    out = static_cast<MiniRoomCategories>(v);
    return true;
}

// A placed object, or nothing when it has no record to show ("id" and "roomCategory"). Every
// other member that is absent or unreadable keeps its default (no turn, scale 1, not mirrored);
// `problems` names the unreadable ones and the missing record.
std::optional<MiniRoomSceneObjectStruct> ReadObject(const ReadJson& j, std::string& problems) {
    if (!j.is_object()) {
        problems = "it is not an object";
        return std::nullopt;
    }
    MiniRoomSceneObjectStruct o;
    bool identified = true;
    ForEachMember(o, [&](const char* name, auto& value) {
        bool required = std::string_view(name) == "id" || std::string_view(name) == "roomCategory";
        auto it = j.find(name);
        // An absent member that has a default takes it: nothing the file held is lost.
        if (it == j.end() && !required) return;
        if (it != j.end() && Read(*it, value)) return;
        problems += std::string(problems.empty() ? "" : ", ") + "\"" + name + "\" " +
                    (it == j.end() ? "is missing" : "cannot be read");
        identified = identified && !required;
    });
    if (!identified) return std::nullopt;
    return o;
}

}  // namespace

const std::string& MiniRoomCategoryName(MiniRoomCategories category) {
    return CategoryNames().at(static_cast<std::size_t>(category));
}

std::string FactoryEntry(std::int32_t id, MiniRoomCategories category) {
    return std::to_string(id) + ":" + MiniRoomCategoryName(category);
}

std::optional<MiniRoomFactoryEntry> ParseFactoryEntry(const std::string& entry) {
    auto colon = entry.find(':');
    if (colon == std::string::npos) {
        Log::Warning("Skipped the room entry \"" + entry + "\": no \":\" between id and category");
        return std::nullopt;
    }
    MiniRoomFactoryEntry parsed;
    const char* begin = entry.data();
    const char* end = begin + colon;
    auto [stop, ec] = std::from_chars(begin, end, parsed.id);
    if (colon == 0 || ec != std::errc() || stop != end) {
        Log::Warning("Skipped the room entry \"" + entry + "\": its id is not a whole number");
        return std::nullopt;
    }
    std::string name = entry.substr(colon + 1);
    const auto& names = CategoryNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) parsed.roomCategory = static_cast<MiniRoomCategories>(i);
    return parsed;
}

std::string MiniRoomSave::ToText() const {
    RoomJson j = RoomJson::object();
    j["objectsFactories"] = objectsFactories;
    RoomJson objects = RoomJson::array();
    for (const auto& o : objectsInScene) objects.push_back(ToJson(o));
    j["objectsInScene"] = std::move(objects);
    j["backgroundID"] = backgroundID;
    return JsonText(j);
}

std::optional<MiniRoomSave> MiniRoomSave::FromText(const std::string& text, bool* lossy) {
    bool repaired = false;
    auto parsed = ParseJson(text, nullptr, &repaired);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const ReadJson& j = *parsed;
    // Each warning names something of the file that the next write will not keep.
    bool lost = false;
    auto warn = [&lost](const std::string& line) {
        Log::Warning(line);
        lost = true;
    };
    if (repaired) warn("The room file has bytes that are not UTF-8; they are read as U+FFFD");
    MiniRoomSave save;
    if (auto it = j.find("objectsFactories"); it != j.end()) {
        if (!it->is_array()) warn("The room's \"objectsFactories\" is not a list; skipped");
        for (const auto& e : it->is_array() ? *it : ReadJson::array()) {
            if (e.is_string())
                save.objectsFactories.push_back(e.get<std::string>());
            else
                warn("Skipped a room entry that is not a text: " + JsonText(e));
        }
    }
    if (auto it = j.find("objectsInScene"); it != j.end()) {
        if (!it->is_array()) warn("The room's \"objectsInScene\" is not a list; skipped");
        for (const auto& e : it->is_array() ? *it : ReadJson::array()) {
            std::string problems;
            auto o = ReadObject(e, problems);
            if (o) save.objectsInScene.push_back(*o);
            if (!problems.empty())
                warn(std::string(o ? "A placed object of the room takes defaults where "
                                   : "Skipped a placed object of the room: ") +
                     problems + ": " + JsonText(e));
        }
    }
    if (auto it = j.find("backgroundID"); it != j.end() && !Read(*it, save.backgroundID))
        warn("The room's \"backgroundID\" is not a whole number; the default is kept");
    if (lossy) *lossy = lost;
    return save;
}

}  // namespace kb
