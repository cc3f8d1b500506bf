/*
 * Turns a parsed scene description into a tree of nodes. Load parses the file and passes it to
 * FromDescription, which names the scene and calls Read. Read walks the JSON from the root down,
 * with ReadNode, ReadChildren and Include calling one another. The same LoadContext goes along the
 * whole walk, and its file, node path, current node and field have to follow the spot being read,
 * since errors are located by them. The steps gathered in ctx.deferred run last, when the whole
 * tree exists.
 */
#include "engine/SceneLoader.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/ComponentRegistry.h"
#include "engine/Files.h"
#include "engine/Scene.h"

namespace kb {

namespace fs = std::filesystem;

namespace {

struct Reader {
    LoadContext ctx;
    // Stays the top file's folder for the whole read, so an include inside an included file is
    // also looked up from there.
    fs::path folder;
    std::set<fs::path> including;  // guards against a file including itself

    Json LoadFile(const fs::path& file) {
        auto text = ReadFile(file);
        // Fail must not return: the code after each such check relies on what was checked, here by
        // dereferencing `text`.
        if (!text) ctx.Fail("cannot read the scene file " + file.string());
        std::string error;
        auto json = ParseJson(*text, &error);
        if (!json || !json->is_object())
            ctx.Fail("the scene file " + file.string() + " is not a JSON object" +
                     (error.empty() ? "" : " (" + error + ")"));
        return *json;
    }

    Vec2 ReadVec(const Json& j, const char* field) {
        Vec2 v;
        ctx.field = field;
        FieldCodec<Vec2>::Read(v, j, ctx);
        return v;
    }

    void ReadAnchorPreset(RectTransform& r, const std::string& preset) {
        struct P {
            const char* name;
            Vec2 min, max;
        };
        static const P presets[] = {
            {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
            {"top", {0.5f, 0}, {0.5f, 0}},
            {"bottom", {0.5f, 1}, {0.5f, 1}},
            {"left", {0, 0.5f}, {0, 0.5f}},
            {"right", {1, 0.5f}, {1, 0.5f}},
            {"topLeft", {0, 0}, {0, 0}},
            {"topRight", {1, 0}, {1, 0}},
            {"bottomLeft", {0, 1}, {0, 1}},
            {"bottomRight", {1, 1}, {1, 1}},
            {"stretch", {0, 0}, {1, 1}},
            {"stretchTop", {0, 0}, {1, 0}},
            {"stretchBottom", {0, 1}, {1, 1}},
            {"stretchMiddle", {0, 0.5f}, {1, 0.5f}},
            {"stretchLeft", {0, 0}, {0, 1}},
            {"stretchRight", {1, 0}, {1, 1}},
            {"stretchCenter", {0.5f, 0}, {0.5f, 1}},
        };
        // "stretchTop" has x from 0 to 1 and y at 0 for both anchors, so it sets the width delta
        // to 0 and leaves the height as it was.
        for (const auto& p : presets)
            if (preset == p.name) {
                r.anchorMin = p.min;
                r.anchorMax = p.max;
                // A stretched axis fills its parent unless a size or offsets say otherwise.
                if (p.min.x != p.max.x) r.sizeDelta.x = 0;
                if (p.min.y != p.max.y) r.sizeDelta.y = 0;
                return;
            }
        ctx.field = "anchor";
        ctx.Fail("unknown anchor preset \"" + preset + "\"");
    }

    // Keys apply in this order whatever the file's order, since offsets depend on the pivot and
    // a stretching preset resets the size along the axes it stretches.
    void ReadRect(RectTransform& r, const Json& j) {
        if (!j.is_object()) ctx.Fail("\"rect\" must be an object");
        static const std::array<std::string, 10> kOrder = {
            "anchor", "anchorMin", "anchorMax", "pivot",    "size",
            "pos",    "offsets",   "scale",     "rotation", "turn"};
        // One pass over the members, each put in its place in that order.
        std::array<const Json*, kOrder.size()> values{};
        for (const auto& [key, value] : j.get_ref<const Json::object_t&>()) {
            auto at = std::find(kOrder.begin(), kOrder.end(), key);
            if (at == kOrder.end()) {
                ctx.field = "rect." + key;
                ctx.Fail("unknown field");
            }
            values[static_cast<std::size_t>(at - kOrder.begin())] = &value;
        }
        for (std::size_t i = 0; i < kOrder.size(); ++i)
            if (values[i]) ReadRectField(r, kOrder[i], *values[i]);
        ctx.field.clear();
    }

    // ReadRect has already turned away unknown keys, so the last branch takes whatever is not
    // named above it as "rotation" or "turn". A key added to kOrder needs a branch of its own
    // here, or it would end up in `turn`.
    void ReadRectField(RectTransform& r, const std::string& k, const Json& v) {
        ctx.field.assign("rect.").append(k);
        if (k == "anchor") {
            if (!v.is_string()) ctx.Fail("expected an anchor preset name");
            ReadAnchorPreset(r, v.get<std::string>());
        } else if (k == "anchorMin") {
            r.anchorMin = ReadVec(v, "rect.anchorMin");
        } else if (k == "anchorMax") {
            r.anchorMax = ReadVec(v, "rect.anchorMax");
        } else if (k == "pivot") {
            r.pivot = ReadVec(v, "rect.pivot");
        } else if (k == "pos") {
            r.anchoredPosition = ReadVec(v, "rect.pos");
        } else if (k == "size") {
            r.sizeDelta = ReadVec(v, "rect.size");
        } else if (k == "scale") {
            // A single number scales both axes alike.
            r.scale =
                v.is_number() ? Vec2{v.get<float>(), v.get<float>()} : ReadVec(v, "rect.scale");
        } else if (k == "offsets") {
            ReadOffsets(r, v);
        } else {
            if (!v.is_number()) ctx.Fail("expected a number");
            (k == "rotation" ? r.rotation : r.turn) = v.get<float>();
        }
    }

    // Insets [left, top, right, bottom] from the anchors, for stretched rectangles.
    void ReadOffsets(RectTransform& r, const Json& v) {
        if (!v.is_array() || v.size() != 4) ctx.Fail("expected [left, top, right, bottom]");
        for (auto& x : v)
            if (!x.is_number()) ctx.Fail("expected [left, top, right, bottom]");
        float l = v[0], t = v[1], rt = v[2], b = v[3];
        r.sizeDelta = {-rt - l, -b - t};
        // Uses the pivot, which must be final by now. With a pivot of (0.5, 0.5), [10, 20, 30, 40]
        // gives a sizeDelta of (-40, -60) and a position of (10 - 20, 20 - 30) = (-10, -10). Both
        // "size" and "pos" are overwritten when given along with "offsets".
        r.anchoredPosition = {l + r.sizeDelta.x * r.pivot.x, t + r.sizeDelta.y * r.pivot.y};
    }

    // The component gets its fields while it is still loose and joins the node only at the end, so
    // the node receives it already configured.
    void ReadComponent(Node& node, const Json& j) {
        ctx.field.clear();
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
            ctx.Fail("a component needs a \"type\"");
        const std::string& type = j["type"].get_ref<const std::string&>();
        const TypeInfo* info = ComponentRegistry::Instance().Find(type);
        if (!info) ctx.Fail("unknown component type \"" + type + "\"");
        auto component = info->create();
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "type") continue;
            // Put together in the one buffer, which the fields of a scene rarely outgrow.
            ctx.field.assign(type).append(".").append(it.key());
            // Handled here for every component type, so it never reaches the type's own field
            // reader.
            if (it.key() == "enabled") {
                if (!it.value().is_boolean()) ctx.Fail("expected true or false");
                component->SetEnabled(it.value().get<bool>());
            } else {
                info->ReadField(*component, it.key(), it.value(), ctx);
            }
        }
        ctx.field.clear();
        node.AddComponent(std::move(component));
    }

    // ctx.nodePath is the node's path.
    void ReadNode(Node& node, const Json& j) {
        if (!j.is_object()) ctx.Fail("a node must be an object");
        Node* savedCurrent = ctx.current;
        ctx.current = &node;
        // Comes before the other keys wherever it stands in the file, so that the node's own keys
        // apply on top of the included ones: its rect changes just the fields it names, and its
        // components and children are added after the included ones.
        if (j.contains("include")) Include(node, j["include"]);
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            ctx.field = k;
            // The name was used when the node was created, so a name at the top of an included
            // file has no effect on the node that includes it.
            if (k == "name" || k == "include") continue;
            if (k == "active") {
                if (!it.value().is_boolean()) ctx.Fail("expected true or false");
                node.SetActive(it.value().get<bool>());
            } else if (k == "rect") {
                ReadRect(node.rect(), it.value());
            } else if (k == "components") {
                if (!it.value().is_array()) ctx.Fail("expected a list of components");
                for (auto& c : it.value()) ReadComponent(node, c);
            } else if (k == "children") {
                ReadChildren(node, it.value());
            } else {
                ctx.Fail("unknown field");
            }
        }
        ctx.field.clear();
        ctx.current = savedCurrent;
    }

    void ReadChildren(Node& node, const Json& list) {
        if (!list.is_array()) ctx.Fail("expected a list of nodes");
        for (auto& c : list) {
            if (!c.is_object() || !c.contains("name") || !c["name"].is_string()) {
                ctx.field = "children";
                ctx.Fail("every node needs a \"name\"");
            }
            const std::string& name = c["name"].get_ref<const std::string&>();
            // The child's path grows from its parent's in place, and shrinks back after.
            const std::size_t parentPath = ctx.nodePath.size();
            // The root's path is empty, so its children get no leading slash: "A" under the root,
            // then "A/B" below it, cut back to "A" once B is read.
            if (parentPath > 0) ctx.nodePath += '/';
            ctx.nodePath += name;
            ReadNode(node.CreateChild(name), c);
            ctx.nodePath.resize(parentPath);
        }
    }

    void Include(Node& node, const Json& name) {
        ctx.field = "include";
        if (!name.is_string()) ctx.Fail("expected a scene file name");
        fs::path file = folder / (name.get<std::string>() + ".json");
        // Holds the files now being read, from the top one down to this one. If a includes b and b
        // includes a, the second insert of a fails and the recursion stops.
        if (!including.insert(file).second) ctx.Fail("the file includes itself");
        Json part = LoadFile(file);
        std::string savedFile = ctx.file;
        // Changed only after the load, so a file that cannot be read is reported against the one
        // that includes it, while errors inside the part name the part. The node path stays, since
        // the part's top node is this very node.
        ctx.file = file.string();
        std::string savedField = ctx.field;
        ReadNode(node, part);
        ctx.file = savedFile;
        ctx.field = savedField;
        // Taken out again so that the same file can be included at several places, as long as it
        // is not inside itself.
        including.erase(file);
    }
};

}  // namespace

void SceneLoader::Read(Scene& scene, const Json& description, const fs::path& file) {
    Reader r;
    r.ctx.file = file.string();
    r.ctx.root = &scene.root();
    r.folder = file.parent_path();
    r.including.insert(file);
    r.ReadNode(scene.root(), description);
    // By now the context is back at the top file with an empty node path and field, and the JSON
    // of included files is gone, so a deferred step has to carry its own copies of what it needs.
    for (auto& resolve : r.ctx.deferred) resolve();
}

std::unique_ptr<Scene> SceneLoader::Load(Engine& engine, const fs::path& file) {
    Reader probe;
    probe.ctx.file = file.string();
    return FromDescription(engine, probe.LoadFile(file), file);
}

std::unique_ptr<Scene> SceneLoader::FromDescription(Engine& engine, const Json& description,
                                                    const fs::path& file) {
    // A description without a text name takes the file's: "game.json" gives "game".
    std::string name = description.contains("name") && description["name"].is_string()
                           ? description["name"].get<std::string>()
                           : file.stem().string();
    auto scene = std::make_unique<Scene>(engine, name);
    Read(*scene, description, file);
    return scene;
}

}  // namespace kb
