/*
 * Turns scene-file data into component fields and method calls, using the declarations each type
 * registered. References are read in two steps: while the tree is being built only paths are
 * recorded in ctx.deferred, and running those entries once it is complete looks up the nodes.
 * Copying has two steps as well: CopyFields duplicates pointers as they are, then RemapFields
 * redirects those that point into the template. Malformed scene data throws through
 * LoadContext::Fail, while a wrong argument at call time is logged.
 */
#include "engine/ComponentRegistry.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace kb {

std::string LoadContext::Where() const {
    std::string where = file;
    if (!nodePath.empty()) where += ": node \"" + nodePath + "\"";
    if (!field.empty()) where += ": field \"" + field + "\"";
    return where;
}

void LoadContext::Fail(const std::string& what) const {
    throw SceneError(Where() + ": " + what);
}

void LoadContext::Warn(const std::string& what) const {
    Log::Warning(Where() + ": " + what);
}

// A "./" or "../" path starts at the node being read, others at the root; "../../Till" climbs two
// parents and then looks for "Till".
Node& LoadContext::ResolveNode(const std::string& path) const {
    Node* n = nullptr;
    if (path.starts_with("./") || path == ".") {
        // For "." alone min gives 1, so substr stays in range and yields an empty path.
        n = current ? current->FindPath(path.substr(std::min<std::size_t>(2, path.size())))
                    : nullptr;
    } else if (path.starts_with("../")) {
        n = current;
        std::string_view rest = path;
        while (n && rest.starts_with("../")) n = n->parent(), rest.remove_prefix(3);
        n = n ? n->FindPath(rest) : nullptr;
    } else {
        n = root ? root->FindPath(path) : nullptr;
    }
    if (!n) Fail("no node at path \"" + path + "\"");
    return *n;
}

void ArgumentMismatch(const Component& c, const Json& j) {
    Log::Warning("An action on " + c.node().Path() + " has the argument " + j.dump() +
                 " of the wrong type; it was not run");
}

const MethodInfo* TypeInfo::FindMethod(const std::string& method) const {
    auto it =
        std::find_if(methods.begin(), methods.end(), [&](auto& m) { return m.name == method; });
    return it == methods.end() ? nullptr : &*it;
}

void TypeInfo::ReadField(Component& c, const std::string& field, const Json& j,
                         LoadContext& ctx) const {
    auto f = std::find_if(fields.rbegin(), fields.rend(), [&](auto& x) { return x.name == field; });
    if (f == fields.rend()) ctx.Fail("unknown field");
    f->read(c, j, ctx);
}

// Both components must be of this type, since the field functions cast without checking.
void TypeInfo::CopyFields(Component& dst, const Component& src) const {
    for (const auto& f : fields) f.copy(dst, src);
}

// Pointers not in the map, such as those to nodes outside the template, stay as they are.
void TypeInfo::RemapFields(Component& c, const RefMap& map) const {
    for (const auto& f : fields) f.remap(c, map);
}

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

// Assigning into the existing object keeps TypeInfo pointers from Find valid, and none of the old
// declaration's fields or methods remain.
TypeInfo& ComponentRegistry::Add(TypeInfo info) {
    // Registering again replaces the earlier declaration (tests register their own types).
    if (auto it = byName_.find(info.name); it != byName_.end()) {
        *it->second = std::move(info);
        byType_[it->second->type] = it->second;
        return *it->second;
    }
    types_.push_back(std::make_unique<TypeInfo>(std::move(info)));
    TypeInfo& ref = *types_.back();
    byName_[ref.name] = &ref;
    byType_[ref.type] = &ref;
    return ref;
}

const TypeInfo* ComponentRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* ComponentRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::string ComponentRegistry::NameOf(const Component& c) const {
    const TypeInfo* info = Find(c);
    return info ? info->name : "(unregistered)";
}

std::unique_ptr<Component> ComponentRegistry::Clone(const Component& source) const {
    const TypeInfo* info = Find(source);
    if (!info) {
        Log::Warning("Cannot copy a component of an unregistered type; the copy lacks it");
        return nullptr;
    }
    auto copy = info->create();
    info->CopyFields(*copy, source);
    // The copy has no node yet, so this stores the flag without running a hook.
    copy->SetEnabled(source.enabled());
    return copy;
}

// Matches the exact class only; a component of a subclass is passed over.
Component* FindComponentOfType(Node& node, const std::type_index& type) {
    for (auto& c : node.components()) {
        const Component& component = *c;
        if (std::type_index(typeid(component)) == type) return c.get();
    }
    return nullptr;
}

namespace {

void ResolveCall(PersistentCall& call, const std::string& path, const std::string& type,
                 const std::string& method, const LoadContext& ctx) {
    Node& node = ctx.ResolveNode(path);
    call.node = &node;
    // Leaves component and method null, which Invoke takes as a call on the node itself.
    if (type.empty() && method == "SetActive") return;
    auto& registry = ComponentRegistry::Instance();
    for (auto& c : node.components()) {
        const TypeInfo* info = registry.Find(*c);
        // Without a type name, the first registered component that has the method is taken.
        if (!info || (!type.empty() && info->name != type)) continue;
        if (const MethodInfo* m = info->FindMethod(method)) {
            call.component = c.get();
            // Points into the type's method list, which later registration or extension can move,
            // so declare types before loading scenes.
            call.method = m;
            return;
        }
    }
    ctx.Fail("node \"" + path + "\" has no component with the method \"" + method + "\"");
}

}  // namespace

void ReadPersistentCalls(std::vector<PersistentCall>& calls, const Json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list of actions");
    // Sized once: the deferred entries keep pointers to the elements, so the list must not grow or
    // move before they run.
    calls.assign(j.size(), {});
    for (std::size_t i = 0; i < j.size(); ++i) {
        const Json& a = j[i];
        if (!a.is_object() || !a.contains("target") || !a["target"].is_string() ||
            !a.contains("method") || !a["method"].is_string())
            ctx.Fail("an action needs \"target\" and \"method\"");
        std::string path = a["target"].get<std::string>();
        std::string method = a["method"].get<std::string>();
        std::string type = a.value("component", std::string());
        // A missing argument becomes null, for which a method with a parameter gets that type's
        // default, such as 0 or false.
        calls[i].argument = a.value("arg", Json());
        calls[i].dynamic = a.value("dynamic", false);
        // Copied because ctx moves on to other nodes and fields before the entry runs.
        LoadContext where = ctx.Here();
        PersistentCall* call = &calls[i];
        ctx.deferred.push_back(
            [call, path, type, method, where] { ResolveCall(*call, path, type, method, where); });
    }
}

// The method pointer needs no change, as it belongs to the type and not to a component.
void RemapPersistentCalls(std::vector<PersistentCall>& calls, const RefMap& map) {
    for (auto& call : calls) {
        if (auto it = map.find(call.node); it != map.end())
            call.node = static_cast<Node*>(it->second);
        if (auto it = map.find(call.component); it != map.end())
            call.component = static_cast<Component*>(it->second);
    }
}

void PersistentCall::Invoke(const Json& value) const {
    const Json& arg = dynamic ? value : argument;
    try {
        if (method && component) {
            method->call(*component, arg);
        } else if (node) {
            // Without a boolean argument the node is shown.
            node->SetActive(arg.is_boolean() ? arg.get<bool>() : true);
        }
    } catch (const Json::exception& e) {
        Log::Warning(std::string("An action's argument has the wrong type: ") + e.what());
    }
}

void ReadColorValue(Color& c, const Json& j, LoadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) ctx.Fail("expected #rrggbb or #rrggbbaa");
        if (s[0] != '#') ctx.Fail("expected #rrggbb or #rrggbbaa");
        auto byte = [&](std::size_t at) {
            try {
                return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f;
            } catch (const std::exception&) {
                ctx.Fail("expected hexadecimal digits");
            }
        };
        // "#ff8000" gives 1, 128/255 (about 0.5) and 0, with alpha 1 as there is no fourth pair.
        c = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        ctx.Fail("expected [r, g, b, a] or \"#rrggbbaa\"");
    for (auto& v : j)
        if (!v.is_number()) ctx.Fail("expected numbers from 0 to 1");
    c = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
         j.size() == 4 ? j[3].get<float>() : 1.0f};
}

}  // namespace kb
