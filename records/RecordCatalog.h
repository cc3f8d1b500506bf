#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/ContentStore.h"
#include "engine/Log.h"
#include "engine/SceneError.h"

namespace kb {

// The authored record definitions, read from the content store once and shared: a reference
// from one record to another (by name) yields the same definition object every time. Record
// files carry a "type" naming their record type; a file that cannot be read as its type is
// skipped with a warning naming the file, and the rest loads.
class RecordCatalog {
public:
    explicit RecordCatalog(ContentStore& store) : store_(store) {}
    RecordCatalog(const RecordCatalog&) = delete;
    RecordCatalog& operator=(const RecordCatalog&) = delete;

    ContentStore& store() { return store_; }

    template <class T>
    std::shared_ptr<T> Definition(const std::string& name) {
        const RecordFile* file = store_.Find(name);
        return file ? Read<T>(*file) : nullptr;
    }
    // The definitions of type T directly inside a folder, in the store's order.
    template <class T>
    std::vector<std::shared_ptr<T>> Folder(const std::string& folder) {
        return ReadAll<T>(store_.Folder(folder));
    }
    // The definitions of type T carrying a label, in the store's order.
    template <class T>
    std::vector<std::shared_ptr<T>> Label(const std::string& label) {
        return ReadAll<T>(store_.Label(label));
    }

private:
    template <class T>
    std::vector<std::shared_ptr<T>> ReadAll(const std::vector<const RecordFile*>& files) {
        std::vector<std::shared_ptr<T>> out;
        for (const RecordFile* f : files)
            if (IsOfType<T>(*f))
                if (auto r = Read<T>(*f)) out.push_back(std::move(r));
        return out;
    }

    template <class T>
    static bool IsOfType(const RecordFile& f) {
        auto it = f.json.find("type");
        return it != f.json.end() && it->is_string() && it->template get<std::string>() == T::kType;
    }

    template <class T>
    std::shared_ptr<T> Read(const RecordFile& file);

    ContentStore& store_;
    std::map<const RecordFile*, std::shared_ptr<void>> read_;
    std::set<const RecordFile*> failed_;
    std::set<const RecordFile*> reading_;  // guards against records that refer to themselves
};

// A working copy of a definition: same values, asset name followed by "(Clone)".
template <class T>
std::shared_ptr<T> WorkingCopy(const T& definition) {
    auto copy = std::make_shared<T>(definition);
    copy->name += "(Clone)";
    return copy;
}

}  // namespace kb

#include "records/RecordReader.h"

namespace kb {

template <class T>
std::shared_ptr<T> RecordCatalog::Read(const RecordFile& file) {
    if (auto it = read_.find(&file); it != read_.end())
        return std::static_pointer_cast<T>(it->second);
    if (failed_.contains(&file)) return nullptr;
    if (!IsOfType<T>(file)) {
        Log::Warning("Skipped the record file " + file.file.string() + ": it is not a " + T::kType +
                     " record");
        failed_.insert(&file);
        return nullptr;
    }
    if (!reading_.insert(&file).second) {
        Log::Warning("Skipped the record file " + file.file.string() + ": it refers to itself");
        return nullptr;
    }
    auto record = std::make_shared<T>();
    record->name = file.name;
    try {
        RecordReader reader(file, *this);
        record->Read(reader);
    } catch (const SceneError& e) {
        Log::Warning(std::string("Skipped the record file ") + e.what());
        record.reset();
    }
    reading_.erase(&file);
    if (!record) {
        failed_.insert(&file);
        return nullptr;
    }
    read_[&file] = record;
    return record;
}

}  // namespace kb
