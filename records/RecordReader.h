#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/ContentStore.h"

namespace kb {

class RecordCatalog;

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
// A list of structs that read themselves from a sub-object.
template <class T>
struct IsStructList : std::false_type {};
template <class S>
requires std::is_class_v<S> &&
    (!std::is_same_v<S, std::string>)struct IsStructList<std::vector<S>> : std::true_type {
};

// Reads the fields of one record file (or of a struct inside it). A field that is missing or of
// the wrong type throws a SceneError whose message names the file and the field.
class RecordReader {
public:
    RecordReader(const RecordFile& file, RecordCatalog& catalog);

    template <class M>
    void Field(const char* key, M& out) {
        const Json& j = At(key);
        if constexpr (IsSharedPtr<M>::value) {
            out = Reference<typename M::element_type>(j);
        } else if constexpr (IsStructList<M>::value) {
            ReadStructs(j, out);
        } else {
            FieldCodec<M>::Read(out, j, ctx_);
        }
    }
    // A picture that may be absent: null or "" gives an empty name.
    void OptionalImage(const char* key, std::string& out);

    [[noreturn]] void Fail(const std::string& what) const { ctx_.Fail(what); }

private:
    RecordReader(const Json& json, const RecordReader& parent, std::string prefix);
    const Json& At(const char* key);

    template <class T>
    std::shared_ptr<T> Reference(const Json& j);

    template <class S>
    void ReadStructs(const Json& j, std::vector<S>& out) {
        if (!j.is_array()) ctx_.Fail("expected a list");
        out.clear();
        std::string prefix = ctx_.field;
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_object()) ctx_.Fail("expected a list of objects");
            RecordReader inner(j[i], *this, prefix + "[" + std::to_string(i) + "].");
            S item;
            item.Read(inner);
            out.push_back(std::move(item));
        }
    }

    const Json& json_;
    RecordCatalog& catalog_;
    LoadContext ctx_;
    std::string prefix_;
};

}  // namespace kb

#include "records/RecordCatalog.h"

namespace kb {

template <class T>
std::shared_ptr<T> RecordReader::Reference(const Json& j) {
    if (!j.is_string()) ctx_.Fail("expected the name of a " + std::string(T::kType) + " record");
    auto record = catalog_.Definition<T>(j.get<std::string>());
    if (!record)
        ctx_.Fail("no readable " + std::string(T::kType) + " record named \"" +
                  j.get<std::string>() + "\"");
    return record;
}

}  // namespace kb
