#include "engine/ContentStore.h"

#include <algorithm>
#include <system_error>

#include "engine/Files.h"
#include "engine/Log.h"

namespace kb {

namespace fs = std::filesystem;

ContentStore::ContentStore(fs::path root) : root_(std::move(root)) {
    std::error_code ec;
    if (!fs::is_directory(root_, ec)) return;
    for (auto it = fs::recursive_directory_iterator(root_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        auto [at, added] = byName_.try_emplace(it->path().stem().string(), it->path());
        if (!added)
            Log::Warning("Two records are named \"" + at->first + "\": " + at->second.string() +
                         " and " + it->path().string() + "; the first is used");
    }
}

const RecordFile* ContentStore::Parsed(const fs::path& file) {
    if (auto it = parsed_.find(file); it != parsed_.end()) return it->second.get();
    std::unique_ptr<RecordFile> record;
    auto text = ReadFile(file);
    std::string error;
    auto json = text ? ParseJson(*text, &error) : std::nullopt;
    if (json && json->is_object()) {
        record = std::make_unique<RecordFile>();
        record->name = file.stem().string();
        record->folder = file.parent_path().lexically_relative(root_).generic_string();
        record->file = file;
        record->json = std::move(*json);
    } else {
        Log::Warning("Skipped the record file " + file.string() + ": it is not a JSON object" +
                     (error.empty() ? "" : " (" + error + ")"));
    }
    return (parsed_[file] = std::move(record)).get();
}

std::vector<const RecordFile*> ContentStore::Under(const fs::path& folder, bool recursive) {
    std::vector<fs::path> files;
    std::error_code ec;
    auto add = [&](const fs::directory_entry& e) {
        if (e.is_regular_file(ec) && e.path().extension() == ".json") files.push_back(e.path());
    };
    if (recursive) {
        for (auto it = fs::recursive_directory_iterator(folder, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            add(*it);
    } else {
        for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
             it.increment(ec))
            add(*it);
    }
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    std::vector<const RecordFile*> records;
    for (const auto& f : files)
        if (const RecordFile* r = Parsed(f)) records.push_back(r);
    return records;
}

std::vector<const RecordFile*> ContentStore::Folder(const std::string& folder) {
    return Under(root_ / folder, false);
}

std::vector<const RecordFile*> ContentStore::Label(const std::string& label) {
    return Under(root_ / label, true);
}

const RecordFile* ContentStore::Find(const std::string& name) {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : Parsed(it->second);
}

}  // namespace kb
