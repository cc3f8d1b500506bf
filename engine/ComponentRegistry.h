#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/SceneError.h"
#include "engine/widgets/ActionList.h"
#include "engine/widgets/InteractableFlag.h"

namespace kb {

class Scene;

// Maps nodes and components of a template to those of its copy.
using RefMap = std::unordered_map<const void*, void*>;

// State of one scene-file load: where we are (for messages) and the references to resolve once
// the whole tree exists.
struct LoadContext {
    std::string file;
    std::string nodePath;
    std::string field;
    Node* root = nullptr;
    Node* current = nullptr;  // the node being read; "./" and "../" paths start here
    std::vector<std::function<void()>> deferred;

    [[noreturn]] void Fail(const std::string& what) const;
    // Logs a warning about a value that was read with a correction, naming the same place.
    void Warn(const std::string& what) const;
    // "file: node "path": field "name"", the place a message is about.
    std::string Where() const;
    // A copy of the location alone, for references resolved later.
    LoadContext Here() const { return {file, nodePath, field, root, current, {}}; }
    Node& ResolveNode(const std::string& path) const;
};

struct MethodInfo {
    std::string name;
    std::function<void(Component&, const Json& argument)> call;
};

// Scene-set fields of a component type or of a plain struct used inside one.
template <class S>
struct FieldSet {
    struct Field {
        std::string name;
        std::function<void(S&, const Json&, LoadContext&)> read;
        std::function<void(S&, const S&)> copy;
        std::function<void(S&, const RefMap&)> remap;
    };
    std::vector<Field> fields;
};

template <class S>
FieldSet<S>& StructFields() {
    static FieldSet<S> set;
    return set;
}

// Enumerations are written by enumerator name.
template <class E>
std::vector<std::string>& EnumNames() {
    static std::vector<std::string> names;
    return names;
}
template <class E>
void RegisterEnum(std::vector<std::string> names) {
    EnumNames<E>() = std::move(names);
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsActionList : std::false_type {};
template <class... A>
struct IsActionList<ActionList<A...>> : std::true_type {};

void ReadPersistentCalls(std::vector<PersistentCall>& calls, const Json& j, LoadContext& ctx);
void RemapPersistentCalls(std::vector<PersistentCall>& calls, const RefMap& map);
Component* FindComponentOfType(Node& node, const std::type_index& type);
void ReadColorValue(Color& c, const Json& j, LoadContext& ctx);

template <class M>
struct FieldCodec {
    static void Read(M& m, const Json& j, LoadContext& ctx) {
        if constexpr (std::is_same_v<M, bool>)
            ReadBool(m, j, ctx);
        else if constexpr (std::is_same_v<M, InteractableFlag>)
            m = ReadValue<bool>(j, ctx);
        else if constexpr (std::is_enum_v<M>)
            ReadEnum(m, j, ctx);
        else if constexpr (std::is_integral_v<M>)
            ReadWhole(m, j, ctx);
        else if constexpr (std::is_arithmetic_v<M>)
            ReadNumber(m, j, ctx);
        else if constexpr (std::is_same_v<M, std::string>)
            ReadText(m, j, ctx);
        else if constexpr (std::is_same_v<M, Vec2>)
            ReadVec2(m, j, ctx);
        else if constexpr (std::is_same_v<M, Color>)
            ReadColorValue(m, j, ctx);
        else if constexpr (std::is_pointer_v<M>)
            ReadReference(m, j, ctx);
        else if constexpr (IsVector<M>::value)
            ReadList(m, j, ctx);
        else if constexpr (IsActionList<M>::value)
            ReadPersistentCalls(m.persistent(), j, ctx);
        else
            ReadStruct(m, j, ctx);
    }

    static void Remap(M& m, const RefMap& map) {
        if constexpr (std::is_pointer_v<M>) {
            if (auto it = map.find(m); it != map.end()) m = static_cast<M>(it->second);
        } else if constexpr (IsVector<M>::value) {
            for (auto& e : m) FieldCodec<typename M::value_type>::Remap(e, map);
        } else if constexpr (IsActionList<M>::value) {
            RemapPersistentCalls(m.persistent(), map);
        } else if constexpr (std::is_class_v<M> && !std::is_same_v<M, std::string> &&
                             !std::is_same_v<M, Vec2> && !std::is_same_v<M, Color> &&
                             !std::is_same_v<M, InteractableFlag>) {
            for (auto& f : StructFields<M>().fields) f.remap(m, map);
        }
    }

private:
    template <class V>
    static V ReadValue(const Json& j, LoadContext& ctx) {
        V v{};
        FieldCodec<V>::Read(v, j, ctx);
        return v;
    }
    static void ReadBool(bool& m, const Json& j, LoadContext& ctx) {
        if (!j.is_boolean()) ctx.Fail("expected true or false");
        m = j.get<bool>();
    }
    // By enumerator name, or by its number.
    static void ReadEnum(M& m, const Json& j, LoadContext& ctx) {
        const auto& names = EnumNames<M>();
        if (j.is_string()) {
            for (std::size_t i = 0; i < names.size(); ++i)
                if (names[i] == j.get<std::string>()) return void(m = static_cast<M>(i));
            ctx.Fail("unknown value \"" + j.get<std::string>() + "\"");
        }
        if (!j.is_number_integer()) ctx.Fail("expected an enumerator name");
        auto value = j.get<long long>();
        if (value < 0 || static_cast<std::size_t>(value) >= names.size())
            ctx.Fail("value out of range");
        m = static_cast<M>(value);
    }
    // A number out of the type's range is clamped, with a warning.
    static void ReadWhole(M& m, const Json& j, LoadContext& ctx) {
        NumberFit fit = ReadWholeNumber(j, m);
        if (fit == NumberFit::NotNumber)
            ctx.Fail(j.is_number() ? "expected a whole number" : "expected a number");
        if (fit == NumberFit::Clamped)
            ctx.Warn(j.dump() + " is out of range; it is read as " + std::to_string(m));
    }
    static void ReadNumber(M& m, const Json& j, LoadContext& ctx) {
        if constexpr (std::is_same_v<M, float>) {
            if (ReadFloat(j, m) == NumberFit::NotNumber) ctx.Fail("expected a number");
        } else {
            if (!j.is_number()) ctx.Fail("expected a number");
            m = j.get<M>();
        }
    }
    static void ReadText(std::string& m, const Json& j, LoadContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected a text");
        m = j.get<std::string>();
    }
    static void ReadVec2(Vec2& m, const Json& j, LoadContext& ctx) {
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
            ctx.Fail("expected [x, y]");
        m = {j[0].get<float>(), j[1].get<float>()};
    }
    // A path to a node, or to the node of a component; resolved once the whole tree exists.
    static void ReadReference(M& m, const Json& j, LoadContext& ctx) {
        using T = std::remove_cv_t<std::remove_pointer_t<M>>;
        static_assert(std::is_same_v<T, Node> || std::is_base_of_v<Component, T>,
                      "pointer fields refer to nodes or components");
        m = nullptr;
        if (j.is_null()) return;
        if (!j.is_string()) ctx.Fail("expected a node path");
        std::string path = j.get<std::string>();
        LoadContext where = ctx.Here();
        ctx.deferred.push_back([&m, path, where] {
            Node& node = where.ResolveNode(path);
            if constexpr (std::is_same_v<T, Node>) {
                m = &node;
            } else {
                T* c = node.template GetComponent<T>();
                if (!c) where.Fail("node \"" + path + "\" has no component of the referenced type");
                m = c;
            }
        });
    }
    static void ReadList(M& m, const Json& j, LoadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list");
        m.clear();
        m.resize(j.size());  // sized once so deferred references stay valid
        for (std::size_t i = 0; i < j.size(); ++i)
            FieldCodec<typename M::value_type>::Read(m[i], j[i], ctx);
    }
    static void ReadStruct(M& m, const Json& j, LoadContext& ctx) {
        if (!j.is_object()) ctx.Fail("expected an object");
        const auto& fields = StructFields<M>().fields;
        std::string outer = ctx.field;
        for (auto it = j.begin(); it != j.end(); ++it) {
            auto f = std::find_if(fields.begin(), fields.end(),
                                  [&](auto& x) { return x.name == it.key(); });
            ctx.field = outer + "." + it.key();
            if (f == fields.end()) ctx.Fail("unknown field");
            f->read(m, it.value(), ctx);
        }
        ctx.field = outer;
    }
};

// A field of S reached through a Holder that S is or derives from: a component's fields are kept
// as fields of Component.
template <class Holder, class S, class M>
typename FieldSet<Holder>::Field MakeField(std::string name, M S::*member) {
    return {std::move(name),
            [member](Holder& h, const Json& j, LoadContext& ctx) {
                FieldCodec<M>::Read(static_cast<S&>(h).*member, j, ctx);
            },
            [member](Holder& dst, const Holder& src) {
                static_cast<S&>(dst).*member = static_cast<const S&>(src).*member;
            },
            [member](Holder& h, const RefMap& map) {
                FieldCodec<M>::Remap(static_cast<S&>(h).*member, map);
            }};
}

// Declares the fields of a struct used in scene files.
template <class S>
class StructBuilder {
public:
    template <class M>
    StructBuilder& Field(std::string name, M S::*member) {
        StructFields<S>().fields.push_back(MakeField<S>(std::move(name), member));
        return *this;
    }
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<std::string> fieldNames;
    // In the order declared, a base type's first; a later field of the same name hides an
    // earlier one when read.
    std::vector<FieldSet<Component>::Field> fields;
    std::vector<MethodInfo> methods;

    const MethodInfo* FindMethod(const std::string& method) const;
    // Reads one scene-set field, failing on a name the type does not declare.
    void ReadField(Component& c, const std::string& field, const Json& j, LoadContext& ctx) const;
    void CopyFields(Component& dst, const Component& src) const;
    void RemapFields(Component& c, const RefMap& map) const;
};

template <class T>
class TypeBuilder;

// Every component type known to scene files, each declaring its scene-set fields once.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    template <class T>
    TypeBuilder<T> Register(std::string name);
    // Declares more fields or methods of a type registered before (registering it under `name`
    // if it was not): a folder above the type's own adds the references whose types live there.
    template <class T>
    TypeBuilder<T> Extend(const std::string& name);

    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Find(std::type_index type) const;
    const TypeInfo* Find(const Component& c) const { return Find(std::type_index(typeid(c))); }
    std::string NameOf(const Component& c) const;

    std::unique_ptr<Component> Clone(const Component& source) const;

private:
    TypeInfo& Add(TypeInfo info);
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::map<std::string, TypeInfo*> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
};

// Whether a scene-bound action's argument has the type its method takes.
template <class A>
bool ArgumentFits(const Json& j) {
    if constexpr (std::is_same_v<A, bool>)
        return j.is_boolean();
    else if constexpr (std::is_integral_v<A>)
        return j.is_number_integer();
    else if constexpr (std::is_arithmetic_v<A>)
        return j.is_number();
    else if constexpr (std::is_same_v<A, std::string>)
        return j.is_string();
    else
        return false;
}
void ArgumentMismatch(const Component& c, const Json& j);

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class M, class C>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fieldNames.push_back(name);
        M T::*inType = member;  // reached through T, whichever base declares it
        info_.fields.push_back(MakeField<Component>(std::move(name), inType));
        return *this;
    }

    template <class C>
    TypeBuilder& Method(std::string name, void (C::*method)()) {
        info_.methods.push_back({std::move(name), [method](Component& c, const Json&) {
                                     (static_cast<T&>(c).*method)();
                                 }});
        return *this;
    }
    template <class C, class A>
    TypeBuilder& Method(std::string name, void (C::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        info_.methods.push_back({std::move(name), [method](Component& c, const Json& j) {
                                     Arg value{};
                                     if (!j.is_null()) {
                                         if (!ArgumentFits<Arg>(j)) return ArgumentMismatch(c, j);
                                         value = j.get<Arg>();
                                     }
                                     (static_cast<T&>(c).*method)(value);
                                 }});
        return *this;
    }

    // Inherits the fields and methods of an already registered base type.
    template <class B>
    TypeBuilder& Base() {
        const TypeInfo* base = ComponentRegistry::Instance().Find(std::type_index(typeid(B)));
        if (!base) return *this;
        info_.fieldNames.insert(info_.fieldNames.end(), base->fieldNames.begin(),
                                base->fieldNames.end());
        info_.fields = base->fields;
        info_.methods = base->methods;
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class T>
TypeBuilder<T> ComponentRegistry::Register(std::string name) {
    TypeInfo info;
    info.name = std::move(name);
    info.type = std::type_index(typeid(T));
    info.create = [] { return std::make_unique<T>(); };
    return TypeBuilder<T>(Add(std::move(info)));
}

template <class T>
TypeBuilder<T> ComponentRegistry::Extend(const std::string& name) {
    auto it = byType_.find(std::type_index(typeid(T)));
    if (it == byType_.end()) return Register<T>(name);
    return TypeBuilder<T>(*it->second);
}

// Registers the engine's own widgets; safe to call more than once.
void RegisterEngineComponents();

}  // namespace kb
