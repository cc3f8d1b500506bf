/*
 * Looks up record fields while keeping the error context on the field being read.
 */
#include "records/RecordReader.h"

namespace kb {

RecordReader::RecordReader(const RecordFile& file, RecordCatalog& catalog)
    : json_(file.json), catalog_(catalog) {
    ctx_.file = file.file.string();
}

RecordReader::RecordReader(const Json& json, const RecordReader& parent, std::string prefix)
    : json_(json), catalog_(parent.catalog_), ctx_(parent.ctx_), prefix_(std::move(prefix)) {}

const Json& RecordReader::At(const char* key) {
    // Set before the lookup, so a missing key is reported by its full path, such as
    // pictures[2].isUnlocked.
    ctx_.field = prefix_ + key;
    auto it = json_.find(key);
    if (it == json_.end()) ctx_.Fail("missing field");
    return *it;
}

void RecordReader::OptionalImage(const char* key, std::string& out) {
    const Json& j = At(key);
    // The key must exist; only its value may be null.
    if (j.is_null()) return out.clear();
    FieldCodec<std::string>::Read(out, j, ctx_);
}

}  // namespace kb
