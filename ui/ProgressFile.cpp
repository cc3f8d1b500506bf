/*
 * Turns the three progress texts into one JSON document and back. Both directions go through
 * ForEachPart, so the member names and their order are written down once. Reading runs from the
 * cheapest check to the dearest: size, JSON syntax, format, version, then each part through the
 * game's own reader. The first failure ends it with a reason.
 */
#include "ui/ProgressFile.h"

#include <vector>

#include "engine/Json.h"
#include "miniroom/MiniRoomSave.h"
#include "persistence/Save.h"
#include "relaxed/RelaxedBentoHandler.h"

namespace kb {

namespace {

constexpr int kIndent = 2;

// Each check says whether the game's own reader of that file takes all of the text, and when not,
// what it left.
bool SaveReadsWhole(const std::string& text, std::string& problem) {
    std::vector<std::string> problems;
    if (!Save::FromText(text, &problems)) return false;
    // Only the first problem is reported. When the text cannot be read at all, the reason stays
    // empty and FromText supplies a general one.
    if (!problems.empty()) problem = "its save game's member " + problems.front();
    return problems.empty();
}

// A text that parses but loses something on the way is refused like a broken one, since importing
// it would silently drop progress.
bool RoomReadsWhole(const std::string& text, std::string&) {
    bool lossy = false;
    return MiniRoomSave::FromText(text, &lossy) && !lossy;
}

bool BentosReadsWhole(const std::string& text, std::string&) {
    bool lossy = false;
    return RelaxedBentoHandler::BentoSlotSctruct::FromText(text, &lossy) && !lossy;
}

// The file's members after the format's name and version: each part's member name, its place
// and its check.
template <class P, class F>
void ForEachPart(P& file, F&& f) {
    // P is deduced as const for writing and as non-const for reading, so one list serves both.
    f("saveGame", file.saveGame, SaveReadsWhole);
    f("miniRoom", file.miniRoom, RoomReadsWhole);
    f("relaxedBentos", file.relaxedBentos, BentosReadsWhole);
}

}  // namespace

std::string ProgressFile::ToText() const {
    OrderedJson j{{"format", kFormat}, {"version", kVersion}};
    ForEachPart(*this, [&](const char* name, const std::string& text, auto) { j[name] = text; });
    return JsonFileText(j, kIndent, kMaxBytes);
}

std::optional<ProgressFile> ProgressFile::FromText(const std::string& text, std::string* problem) {
    std::string why;
    auto refuse = [&](std::string reason) -> std::optional<ProgressFile> {
        if (problem) *problem = std::move(reason);
        return std::nullopt;
    };
    if (text.size() > kMaxBytes)
        return refuse("it is larger than " + std::to_string(kMaxBytes) + " bytes");
    std::string error;
    auto j = ParseJson(text, &error);
    // The size was checked before this, so an oversized text is never parsed.
    if (!j) return refuse("it is not complete JSON (" + error + ")");
    if (!j->is_object() || !j->contains("format") || (*j)["format"] != kFormat)
        return refuse(std::string("it is not a \"") + kFormat + "\" file");
    std::int32_t version = 0;
    if (!j->contains("version") || ReadWholeNumber((*j)["version"], version) != NumberFit::Exact ||
        version != kVersion)
        return refuse("its version is not " + std::to_string(kVersion));
    ProgressFile file;
    bool whole = true;
    ForEachPart(file, [&](const char* name, std::string& part, auto readsWhole) {
        // ForEachPart cannot be stopped early, so the parts after a failed one are skipped here.
        // This keeps the reason of the first failure: with a bad miniRoom, relaxedBentos is not
        // looked at.
        if (!whole) return;
        auto it = j->find(name);
        if (it == j->end() || !it->is_string()) {
            why = std::string("its \"") + name + "\" is missing or not a text";
            whole = false;
            return;
        }
        part = it->get<std::string>();
        whole = readsWhole(part, why);
        // A reason the check has given itself is more exact and is kept.
        if (!whole && why.empty()) why = std::string("its \"") + name + "\" is damaged";
    });
    if (!whole) return refuse(why);
    return file;
}

}  // namespace kb
