/*
 * Builds live object trees from template data, copies live trees, and describes a live tree in
 * template form. Building and copying share one order: create the root switched off, add objects
 * and behaviours recursively, settle bindings and links once the tree is complete, then give the
 * root its active flag. Building resolves links by path from the root through LinkResolver, while
 * copying redirects them through TreeCopier's map from source to copy.
 */
#include "engine/data/JsonTemplate.h"

#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/AssetStore.h"
#include "engine/data/Events.h"
#include "engine/data/FieldTable.h"

namespace eng {
namespace {
// Takes the first match in the order the object lists its behaviours, so when two offer the same
// method name the earlier one answers.
const MethodInfo* FindMethodOn(const Object& object, std::string_view method) {
    for (const auto& b : object.Behaviours())
        if (b->RegisteredType())
            if (const MethodInfo* m = b->RegisteredType()->FindMethod(method)) return m;
    return nullptr;
}

// Points bindings and links at the objects their paths name, from the template's root.
class LinkResolver : public FieldVisitor {
  public:
    LinkResolver(Object& root, std::string where) : root_(root), where_(std::move(where)) {}

    void OnBinding(EventBinding& b) override {
        // A scene lookup searches the engine instead of the template, with the target's first
        // character cut off. It returns before the method and argument checks, which apply only to
        // targets inside the template.
        if (b.IsSceneLookup()) {
            b.resolved = root_.GetEngine().Find(std::string_view(b.target).substr(1));
            return;
        }
        Object* target = Lookup(b.target, true);
        if (!target) {
            Log::Error(LogText(where_, Path(), ": no object \"", b.target, "\" in the template for \"",
                               b.method, "\""));
            return;
        }
        // Set before the checks below: a missing method or mismatched argument is logged, but the
        // binding still points at its target.
        b.resolved = target;
        const MethodInfo* m = FindMethodOn(*target, b.method);
        if (!m)
            Log::Error(LogText(where_, Path(), ": no behaviour on \"", target->name, "\" has a method \"",
                               b.method, "\""));
        else if (!ArgFits(m->arg, ArgKindOf(b.arg)))
            Log::Error(LogText(where_, Path(), ": \"", b.method, "\" takes ", ArgKindName(m->arg),
                               ", the binding gives ", ArgKindName(ArgKindOf(b.arg))));
    }

    void OnLink(ObjectLink& link) override {
        // An empty path means an unset link and is left alone, whereas an empty binding target
        // means the root.
        if (link.PathText().empty()) return;
        Object* target = Lookup(link.PathText(), false);
        if (!target)
            Log::Error(LogText(where_, Path(), ": no object \"", link.PathText(), "\" in the template"));
        link.Bind(target);
    }

  private:
    Object* Lookup(const std::string& path, bool emptyIsRoot) {
        if (path == "." || (emptyIsRoot && path.empty())) return &root_;
        return root_.FindChild(path);
    }

    Object& root_;
    std::string where_;
};

// Gathers the bindings and links of a behaviour in walk order, so a copy can be matched to its source.
class LinkCollector : public FieldVisitor {
  public:
    std::vector<EventBinding*> bindings;
    std::vector<ObjectLink*> links;
    void OnBinding(EventBinding& b) override { bindings.push_back(&b); }
    void OnLink(ObjectLink& l) override { links.push_back(&l); }
};

struct TreeBuilder {
    Engine& engine;
    std::string label;
    // Attached behaviours with the prefix for their log messages, parents before children.
    // InstantiateTemplate walks the list once the tree is complete; these pointers own nothing.
    std::vector<std::pair<Behaviour*, std::string>> made;

    Object* Build(const TemplateObject& node, Object* parent, const std::string& name,
                  const std::string& path) {
        Object* o = engine.CreateObject(name, parent);
        // Nothing wakes until the whole tree stands: the root stays off while it is built.
        o->SetActive(parent ? node.active : false);
        o->tag = node.tag;
        o->layer = node.layer;
        o->SetLocalPosition(node.position);
        o->SetLocalEuler({0, 0, node.rotation});
        o->SetLocalScale(node.scale);
        for (const auto& entry : node.behaviours) {
            std::string where = LogText(label, " object \"", path, "\"");
            const TypeInfo* type = TypeRegistry::Get().Find(entry.type);
            if (!type || !type->create) {
                Log::Error(LogText(where, ": ",
                                   type ? "cannot create behaviour type \"" : "no behaviour type \"",
                                   entry.type, "\""));
                continue;
            }
            std::unique_ptr<Behaviour> behaviour = type->create();
            JsonReader reader(LogText(where, " ", type->name));
            ReadFields(*behaviour, entry.fields, reader);
            reader.LogProblems();
            behaviour->SetEnabled(entry.enabled);
            made.emplace_back(o->AttachBehaviour(std::move(behaviour)), where + " " + type->name + " ");
        }
        for (const auto& child : node.children) {
            // FindNode uses the same "Object" fallback, so change both together or paths to
            // unnamed children stop matching.
            std::string childName = child.name.empty() ? "Object" : child.name;
            Build(child, o, childName, path + "/" + childName);
        }
        return o;
    }
};

struct TreeCopier {
    Engine& engine;
    std::unordered_map<const Object*, Object*> copies;
    std::vector<std::pair<Behaviour*, Behaviour*>> pairs;

    Object* Copy(const Object& source, Object* parent, bool root) {
        Object* o = engine.CreateObject(source.name, parent);
        o->SetActive(root ? false : source.ActiveSelf());
        o->tag = source.tag;
        o->layer = source.layer;
        o->SetLocalPosition(source.LocalPosition());
        o->SetLocalEuler(source.LocalEuler());
        o->SetLocalScale(source.LocalScale());
        copies[&source] = o;
        for (const auto& b : source.Behaviours()) {
            if (b->IsDestroyed()) continue;
            const TypeInfo* type = b->RegisteredType();
            if (!type || !type->create) {
                Log::Warning(LogText("Copy of \"", source.name,
                                     "\": a behaviour without a registered type is left out"));
                continue;
            }
            std::unique_ptr<Behaviour> copy = type->create();
            CopyFields(*b, *copy);
            copy->SetEnabled(b->Enabled());
            pairs.emplace_back(b.get(), o->AttachBehaviour(std::move(copy)));
        }
        for (Object* child : source.Children())
            if (!child->IsDestroyed()) Copy(*child, o, false);
        return o;
    }

    // Must run after Copy has finished, since a link may point at an object copied later. If
    // source A links to its child B and to an outside object C, the copy of A links to the copy of
    // B and still to C. A null target is not in the map and stays null.
    void Remap() {
        for (auto& [from, to] : pairs) {
            LinkCollector a, b;
            WalkFields(*from, a);
            WalkFields(*to, b);
            auto map = [&](Object* target) {
                auto it = copies.find(target);
                return it == copies.end() ? target : it->second;
            };
            // Both behaviours have the same type, so the walks meet their fields in the same order
            // and entry i matches entry i. The loop stops at the shorter list.
            for (size_t i = 0; i < a.bindings.size() && i < b.bindings.size(); ++i)
                b.bindings[i]->resolved = map(a.bindings[i]->resolved.Get());
            for (size_t i = 0; i < a.links.size() && i < b.links.size(); ++i)
                b.links[i]->Bind(map(a.links[i]->Get()));
        }
    }
};

// The reverse of TreeBuilder::Build. Only the z angle is kept because a template node holds a
// single rotation. Destroyed children, and behaviours that are destroyed or have no registered
// type, are left out silently.
TemplateObject Describe(const Object& o) {
    TemplateObject node;
    node.name = o.name;
    node.tag = o.tag;
    node.layer = o.layer;
    node.active = o.ActiveSelf();
    node.position = o.LocalPosition();
    node.rotation = o.LocalEuler().z;
    node.scale = o.LocalScale();
    for (const auto& b : o.Behaviours()) {
        if (b->IsDestroyed() || !b->RegisteredType()) continue;
        TemplateBehaviour entry;
        entry.type = b->RegisteredType()->name;
        entry.enabled = b->Enabled();
        WriteFields(*b, entry.fields);
        node.behaviours.push_back(std::move(entry));
    }
    for (Object* child : o.Children())
        if (!child->IsDestroyed()) node.children.push_back(Describe(*child));
    return node;
}

// Initialising this constant is what registers the resolver for template assets.
[[maybe_unused]] const bool kResolverAdded = [] {
    Templates::Get().SetResolver([](std::string_view name) -> TemplateBuilder {
        AssetPtr<Asset> asset = GetAssets().TryLoad(name);
        if (!asset || !asset->Is<TemplateAsset>()) return {};
        auto tree = std::static_pointer_cast<const TemplateAsset>(asset);
        // The builder captures the shared pointer, so the asset stays alive as long as the builder
        // does.
        return [tree](Engine& engine) { return InstantiateTemplate(*tree, engine); };
    });
    return true;
}();
}  // namespace

ENG_ASSET_KIND(TemplateAsset, Asset, "Template")

const TemplateObject* TemplateObject::FindNode(std::string_view path) const {
    const TemplateObject* node = this;
    // Takes one name per turn: for "Panel/Button" it finds the child Panel, then Button beneath
    // it. The first child of that name wins, one trailing slash changes nothing, and a leading
    // slash gives null because no child compares as empty.
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const TemplateObject* next = nullptr;
        for (const auto& child : node->children)
            if ((child.name.empty() ? "Object" : child.name) == part) {
                next = &child;
                break;
            }
        if (!next) return nullptr;
        node = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return node;
}

Object* InstantiateTemplate(const TemplateAsset& asset, Engine& engine) {
    TreeBuilder builder{engine, LogText("Template \"", asset.Path(), "\"")};
    std::string rootName = asset.name.empty() ? asset.Name() : asset.name;
    Object* root = builder.Build(asset, nullptr, rootName, rootName);
    // Needs the finished tree, since a path may name an object built after the behaviour that uses
    // it.
    for (auto& [behaviour, where] : builder.made) {
        LinkResolver resolver(*root, where);
        WalkFields(*behaviour, resolver);
    }
    root->SetActive(asset.active);
    return root;
}

Object* CloneObject(const Object& source, Object* parent) {
    TreeCopier copier{source.GetEngine()};
    Object* root = copier.Copy(source, parent, true);
    copier.Remap();
    // Copy left the root off; it takes the source's flag only after Remap, so nothing wakes with
    // links still unsettled.
    root->SetActive(source.ActiveSelf());
    return root;
}

Json DumpObject(const Object& object) {
    return ToJson(Describe(object));
}

}  // namespace eng
