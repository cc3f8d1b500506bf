#include "persistence/Save.h"

namespace kb {

namespace {

// Member names in file order, with where each lives in the record.
template <class S, class F>
void ForEachMember(S& s, F&& f) {
    f("playerMoney", s.playerMoney);
    f("playerXP", s.playerXP);
    f("playerLevel", s.playerLevel);
    f("selectedAdmin", s.selectedAdmin);
    f("selectedAdminOutfit", s.selectedAdminOutfit);
    f("selectFoodMenu", s.selectFoodMenu);
    f("itemsUnlocked", s.itemsUnlocked);
    f("galleryPicturesUnlocked", s.galleryPicturesUnlocked);
    f("administratorsUnlocked", s.administratorsUnlocked);
    f("administratorsOutfitsUnlocked", s.administratorsOutfitsUnlocked);
    f("scenaryCustomizationUnlocked", s.scenaryCustomizationUnlocked);
    f("scenaryCustomizationSelectedObjects", s.scenaryCustomizationSelectedObjects);
}

bool Read(const Json& j, std::int32_t& out) {
    if (!j.is_number_integer()) return false;
    out = j.get<std::int32_t>();
    return true;
}
bool Read(const Json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}
bool Read(const Json& j, std::vector<std::string>& out) {
    if (!j.is_array()) return false;
    for (const auto& e : j)
        if (!e.is_string()) return false;
    out = j.get<std::vector<std::string>>();
    return true;
}

}  // namespace

std::string Save::ToText() const {
    // An ordered JSON object keeps the members in the order the file format gives them.
    nlohmann::ordered_json j;
    ForEachMember(*this, [&](const char* name, const auto& value) { j[name] = value; });
    return j.dump(2) + "\n";
}

std::optional<Save> Save::FromText(const std::string& text) {
    auto json = ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    Save s;
    bool complete = true;
    ForEachMember(s, [&](const char* name, auto& value) {
        auto it = json->find(name);
        complete = complete && it != json->end() && Read(*it, value);
    });
    if (!complete) return std::nullopt;
    return s;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

ItemInfo ParseItemInfo(const std::string& entry) {
    auto parts = Split(entry, ',');
    return {parts[0], parts.size() > 1 && parts[1].find("True") != std::string::npos};
}

}  // namespace kb
