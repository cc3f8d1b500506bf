#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace kb {

// One authored record: a JSON object in a file of the records folder, named by its file name.
struct RecordFile {
    std::string name;
    std::string folder;  // relative to the records folder, "/"-separated
    std::filesystem::path file;
    Json json;
};

// The authored records under the records folder of the content root. A folder load gives the
// records directly inside one folder; a label load gives every record below the top-level
// folder named like the label. Both come in file-name order. A file that is not a JSON object
// is skipped with a warning naming it.
class ContentStore {
public:
    explicit ContentStore(std::filesystem::path root);
    ContentStore(const ContentStore&) = delete;
    ContentStore& operator=(const ContentStore&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::vector<const RecordFile*> Folder(const std::string& folder);
    std::vector<const RecordFile*> Label(const std::string& label);
    // A record by name from any folder (record names are unique).
    const RecordFile* Find(const std::string& name);

private:
    // Files are named by their paths inside the records folder, "/" between names.
    const RecordFile* Parsed(const std::string& inside);
    std::vector<const RecordFile*> Under(const std::string& folder, bool recursive);

    std::filesystem::path root_;
    // The record files in path order, listed once: the content does not change while the game
    // runs.
    std::vector<std::string> files_;
    std::map<std::string, std::unique_ptr<RecordFile>> parsed_;  // null when unreadable
    std::map<std::string, std::string> byName_;
};

}  // namespace kb
