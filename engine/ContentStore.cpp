/*
 * Finds authored JSON records on disk and hands them out by folder, label or name. The constructor
 * lists the paths and indexes them by name without opening a file; every lookup then goes through
 * Parsed, which reads a file on its first request and keeps the outcome. Entries are not removed
 * or replaced, so a returned pointer stays good as long as the store lives.
 */
#include "engine/ContentStore.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include "engine/Files.h"
#include "engine/Log.h"

namespace kb {

namespace fs = std::filesystem;

namespace {

// The file's own name, after its folders (a name without a slash is all name).
std::string_view FileName(const std::string& file) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0. The view points into the
    // argument, which must outlive it.
    return std::string_view(file).substr(file.rfind('/') + 1);
}

bool IsRecordFile(const std::string& file) {
    // ".json" alone is a name without an extension, as fs::path takes it apart.
    return FileName(file).size() > 5 && file.ends_with(".json");
}

// A record file's name without its ".json".
std::string RecordName(const std::string& file) {
    const std::string_view name = FileName(file);
    // Needs a name that passed IsRecordFile: with fewer than 5 characters the subtraction would
    // wrap.
    return std::string(name.substr(0, name.size() - 5));
}

}  // namespace

ContentStore::ContentStore(fs::path root) : root_(std::move(root)) {
    std::error_code ec;
    // A missing folder leaves the store empty; the error code keeps the check from throwing.
    if (!fs::is_directory(root_, ec)) return;
    for (std::string& file : ListFiles(root_, true)) {
        if (!IsRecordFile(file)) continue;
        files_.push_back(std::move(file));
        const std::string& kept = files_.back();
        // try_emplace leaves an earlier entry alone: with "a/x.json" listed before "b/x.json",
        // Find("x") gives the first, while Under can still return both.
        auto [at, added] = byName_.try_emplace(RecordName(kept), kept);
        if (!added)
            Log::Warning("Two records are named \"" + at->first +
                         "\": " + (root_ / at->second).string() + " and " +
                         (root_ / kept).string() + "; the first is used");
    }
}

const RecordFile* ContentStore::Parsed(const std::string& inside) {
    // A kept null counts as found too, so a bad file is read and warned about just once.
    if (auto it = parsed_.find(inside); it != parsed_.end()) return it->second.get();
    std::unique_ptr<RecordFile> record;
    const fs::path file = root_ / inside;
    auto text = ReadFile(file);
    std::string error;
    auto json = text ? ParseJson(*text, &error) : std::nullopt;
    if (json && json->is_object()) {
        const auto slash = inside.rfind('/');
        record = std::make_unique<RecordFile>();
        record->name = RecordName(inside);
        // "ui/menu/x.json" gives "ui/menu", and "x.json" gives ".".
        record->folder = slash == std::string::npos ? std::string(".") : inside.substr(0, slash);
        record->file = file;
        record->json = std::move(*json);
    } else {
        Log::Warning("Skipped the record file " + file.string() + ": it is not a JSON object" +
                     (error.empty() ? "" : " (" + error + ")"));
    }
    return (parsed_[inside] = std::move(record)).get();
}

std::vector<const RecordFile*> ContentStore::Under(const std::string& folder, bool recursive) {
    // Named as the records folder's listing names its files, however the folder was written.
    std::string base = fs::path(folder).lexically_normal().generic_string();
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (base == ".") base.clear();
    // The closing slash keeps "ui" from matching "ui2/x.json"; an empty prefix matches every file.
    const std::string prefix = base.empty() ? base : base + "/";
    std::vector<std::string> files;
    for (const std::string& file : files_)
        if (file.starts_with(prefix) &&
            (recursive || file.find('/', prefix.size()) == std::string::npos))
            files.push_back(file);
    // By file name alone, across the folders below.
    std::stable_sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        return FileName(a) < FileName(b);
    });
    std::vector<const RecordFile*> records;
    for (const auto& f : files)
        if (const RecordFile* r = Parsed(f)) records.push_back(r);
    return records;
}

std::vector<const RecordFile*> ContentStore::Folder(const std::string& folder) {
    return Under(folder, false);
}

std::vector<const RecordFile*> ContentStore::Label(const std::string& label) {
    return Under(label, true);
}

const RecordFile* ContentStore::Find(const std::string& name) {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : Parsed(it->second);
}

}  // namespace kb
