/*
 * Converts the progress record to and from JSON text and finds what a rewrite would lose.
 * ForEachMember is the one list of member names, and writing, reading and comparing all walk it,
 * so a member left out there is neither stored nor restored. Reading is forgiving: each Read
 * overload returns a problem text instead of failing, and only text that is no JSON object is
 * refused. Split and ParseItemInfo take apart the small texts inside the lists.
 */
#include "persistence/Save.h"

#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "engine/Files.h"

namespace kb {

namespace {

// Member names in file order, with where each lives in the record.
template <class S, class F>
void ForEachMember(S& s, F&& f) {
    // The strings are the keys in the file: changing one makes existing saves read that member as
    // missing. The order here is the order written.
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

constexpr const char* kReplacement = "\xEF\xBF\xBD";

// Each reader returns what was wrong with the value, or nothing when it was read as written.
std::string Read(const Json& j, std::int32_t& out) {
    switch (ReadWholeNumber(j, out)) {
        case NumberFit::Exact:
            return {};
        // The clamped number is already in out; the message only reports it.
        case NumberFit::Clamped:
            return "is out of range (" + j.dump() + "), read as " + std::to_string(out);
        case NumberFit::NotNumber:
            break;
    }
    return "is not a whole number (" + j.dump() + ")";
}
std::string Read(const Json& j, std::string& out) {
    if (!j.is_string()) return "is not a text (" + j.dump() + ")";
    out = j.get<std::string>();
    return {};
}
std::string Read(const Json& j, std::vector<std::string>& out) {
    if (!j.is_array()) return "is not a list (" + j.dump() + ")";
    // Cleared only once the value is known to be a list, so a wrong type keeps the base value,
    // while an empty list replaces it.
    out.clear();
    std::string skipped;
    // A list of "a", 5, "b", null gives a and b, and the message names positions 1 and 3.
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (j[i].is_string())
            out.push_back(j[i].get<std::string>());
        else
            skipped += (skipped.empty() ? "" : ", ") + std::to_string(i);
    }
    if (skipped.empty()) return {};
    return "has entries that are not texts (at " + skipped + "), skipped";
}

}  // namespace

std::string Save::ToText() const {
    // An ordered JSON object keeps the members in the order the file format gives them.
    nlohmann::ordered_json j;
    ForEachMember(*this, [&](const char* name, const auto& value) { j[name] = value; });
    return JsonFileText(j, 2, kMaxFileBytes);
}

std::optional<Save> Save::FromText(const std::string& text, std::vector<std::string>* problems,
                                   const Save* base) {
    bool repaired = false;
    auto json = ParseJson(text, nullptr, &repaired);
    if (!json || !json->is_object()) return std::nullopt;
    Save s = base ? *base : Save{};
    auto note = [&](const char* name, const std::string& problem) {
        if (!problem.empty() && problems) problems->push_back(std::string(name) + " " + problem);
    };
    ForEachMember(s, [&](const char* name, auto& value) {
        auto it = json->find(name);
        note(name, it == json->end() ? "is missing" : Read(*it, value));
        // A file may hold this mark as written, so it is reported only when the parser had to
        // repair bytes.
        if (repaired && it != json->end() && it->dump().find(kReplacement) != std::string::npos)
            note(name, "has bytes that are not UTF-8, read as U+FFFD");
    });
    // No game takes money or experience below nothing.
    for (auto [name, value] : {std::pair{"playerMoney", &s.playerMoney}, {"playerXP", &s.playerXP}})
        if (*value < 0) {
            // One number can collect two lines: -3000000000 is first clamped to the range, then
            // raised to 0.
            note(name, "is below 0 (" + std::to_string(*value) + "), read as 0");
            *value = 0;
        }
    return s;
}

std::vector<std::string> Save::EntriesMissingFrom(const Save& written) const {
    std::vector<std::string> missing;
    std::unordered_map<std::string, const std::vector<std::string>*> lists;
    ForEachMember(written, [&](const char* name, const auto& value) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>,
                                     std::vector<std::string>>)
            lists[name] = &value;
    });
    ForEachMember(*this, [&](const char* name, const auto& value) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>,
                                     std::vector<std::string>>) {
            // The look-up finds every list, as both walks use the same member names. Whole texts
            // are compared, so "Rice,True" counts as missing when only "Rice,False" is written;
            // order and repeats do not matter.
            std::unordered_set<std::string> kept(lists[name]->begin(), lists[name]->end());
            for (const auto& entry : value)
                if (!kept.count(entry)) missing.push_back(std::string(name) + " \"" + entry + "\"");
        }
    });
    return missing;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The rest after the last separator is always a part, so the result is never empty: "a||b" cut
    // at | gives a, an empty text and b.
    parts.push_back(text.substr(start));
    return parts;
}

ItemInfo ParseItemInfo(const std::string& entry) {
    auto parts = Split(entry, ',');
    // parts[0] is there even for an empty entry. "Rice,True" gives Rice and true, "Rice" alone
    // gives Rice and false.
    return {parts[0], parts.size() > 1 && parts[1].find("True") != std::string::npos};
}

}  // namespace kb
