#include "miniroom/MiniRoomSave.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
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
    if (!j.is_number_integer()) return false;
    auto v = j.get<std::int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<std::int32_t>(v);
    return true;
}
bool Read(const ReadJson& j, float& out) {
    if (!j.is_number()) return false;
    // A number beyond a float's range would be written back as null.
    out = static_cast<float>(j.get<double>());
    return std::isfinite(out);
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

// A placed object whose members are all present with their types, or nothing.
std::optional<MiniRoomSceneObjectStruct> ReadObject(const ReadJson& j) {
    if (!j.is_object()) return std::nullopt;
    MiniRoomSceneObjectStruct o;
    bool complete = true;
    ForEachMember(o, [&](const char* name, auto& value) {
        auto it = j.find(name);
        complete = complete && it != j.end() && Read(*it, value);
    });
    if (!complete) return std::nullopt;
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
    return j.dump();
}

std::optional<MiniRoomSave> MiniRoomSave::FromText(const std::string& text) {
    ReadJson j = ReadJson::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    MiniRoomSave save;
    if (auto it = j.find("objectsFactories"); it != j.end()) {
        if (!it->is_array()) Log::Warning("The room's \"objectsFactories\" is not a list; skipped");
        for (const auto& e : it->is_array() ? *it : ReadJson::array()) {
            if (e.is_string())
                save.objectsFactories.push_back(e.get<std::string>());
            else
                Log::Warning("Skipped a room entry that is not a text: " + e.dump());
        }
    }
    if (auto it = j.find("objectsInScene"); it != j.end()) {
        if (!it->is_array()) Log::Warning("The room's \"objectsInScene\" is not a list; skipped");
        for (const auto& e : it->is_array() ? *it : ReadJson::array()) {
            if (auto o = ReadObject(e))
                save.objectsInScene.push_back(*o);
            else
                Log::Warning("Skipped a placed object of the room that lacks a member: " +
                             e.dump());
        }
    }
    if (auto it = j.find("backgroundID"); it != j.end() && !Read(*it, save.backgroundID))
        Log::Warning("The room's \"backgroundID\" is not a whole number; the default is kept");
    return save;
}

}  // namespace kb
