/*
 * Loads what the store can find, then walks the fields of assets and template behaviours and
 * collects every name that does not resolve. CheckContent starts the report with the store's own
 * load problems, walks plain assets as copies and hands templates to CheckTemplateNode, which goes
 * through the object tree. Both use Checker, a visitor that adds its counts and problem lines to
 * one shared ContentReport. Bindings are never invoked, only compared with registered type
 * information.
 */
#include "engine/data/ContentCheck.h"

#include <set>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/data/Events.h"
#include "engine/data/FieldTable.h"
#include "engine/data/JsonTemplate.h"
#include "engine/data/Refs.h"

namespace eng {
namespace {
bool AnyTypeHasMethod(std::string_view method) {
    for (const auto& [name, type] : TypeRegistry::Get().All())
        if (type->FindMethod(method)) return true;
    return false;
}

// A null root_ marks a plain asset, which has no object tree: any binding or non-empty link found
// in it is then a problem.
class Checker : public FieldVisitor {
  public:
    Checker(ContentReport& report, std::string where, const TemplateObject* root)
        : report_(report), where_(std::move(where)), root_(root) {}

    void OnRef(const ResourceRef& ref) override {
        // An unset reference is neither counted nor a problem.
        if (!ref.IsSet()) return;
        ++report_.references;
        std::string detail;
        switch (ref.Check(detail)) {
            case RefStatus::Resolved:
                break;
            case RefStatus::Unchecked:
                // Counted apart and not added to the problems, so a report can be Ok() with
                // unchecked references in it.
                ++report_.unchecked;
                break;
            case RefStatus::Missing:
                Problem(LogText(ref.RefKind(), " \"", ref.Name(), "\": ", detail));
                break;
        }
    }

    void OnBinding(EventBinding& b) override {
        ++report_.bindings;
        if (!root_) {
            Problem("event bindings belong in templates, not in data assets");
            return;
        }
        if (b.method.empty()) {
            Problem("event binding without a method");
            return;
        }
        // The target is looked up in the running scene, so its behaviours are unknown here. The
        // test is only that some registered type has the method; the argument is not compared.
        if (b.IsSceneLookup()) {
            if (!AnyTypeHasMethod(b.method))
                Problem(LogText("no behaviour type has a method \"", b.method, "\""));
            return;
        }
        const TemplateObject* node = Node(b.target, true);
        if (!node) {
            Problem(LogText("no object \"", b.target, "\" in the template for \"", b.method, "\""));
            return;
        }
        const MethodInfo* method = nullptr;
        // The first behaviour with the method decides, even if a later one would take the
        // argument. Unregistered types are skipped here because CheckTemplateNode reports them at
        // their own node.
        for (const auto& entry : node->behaviours)
            if (const TypeInfo* type = TypeRegistry::Get().Find(entry.type))
                if ((method = type->FindMethod(b.method))) break;
        if (!method)
            Problem(LogText("no behaviour on \"", b.target.empty() ? "." : b.target, "\" has a method \"",
                            b.method, "\""));
        else if (!ArgFits(method->arg, ArgKindOf(b.arg)))
            Problem(LogText("\"", b.method, "\" takes ", ArgKindName(method->arg), ", the binding gives ",
                            ArgKindName(ArgKindOf(b.arg))));
    }

    void OnLink(ObjectLink& link) override {
        if (link.PathText().empty()) return;
        ++report_.links;
        // The null test must stay first, since Node follows root_ for ordinary paths.
        if (!root_ || !Node(link.PathText(), false))
            Problem(LogText("no object \"", link.PathText(), "\" in the template"));
    }

  private:
    // "." is the root for bindings and links alike, while an empty path means the root only when
    // emptyIsRoot is set, as it is for bindings.
    const TemplateObject* Node(const std::string& path, bool emptyIsRoot) const {
        if (path == "." || (emptyIsRoot && path.empty())) return root_;
        return path.empty() ? nullptr : root_->FindNode(path);
    }
    void Problem(const std::string& text) {
        report_.problems.push_back(where_ + (Path().empty() ? "" : " " + Path()) + ": " + text);
    }

    ContentReport& report_;
    std::string where_;
    const TemplateObject* root_;
};

// `root` stays the same through the recursion because targets and links resolve from the top of
// the template; `node` moves down, and `path` serves only the messages.
void CheckTemplateNode(const TemplateObject& root, const TemplateObject& node, const std::string& label,
                       const std::string& path, ContentReport& report) {
    for (const auto& entry : node.behaviours) {
        std::string where = LogText(label, " object \"", path, "\"");
        const TypeInfo* type = TypeRegistry::Get().Find(entry.type);
        if (!type) {
            report.problems.push_back(LogText(where, ": no behaviour type \"", entry.type, "\""));
            continue;
        }
        if (!type->create) {
            report.problems.push_back(
                LogText(where, ": behaviour type \"", entry.type, "\" cannot be created"));
            continue;
        }
        // The visitor needs typed members, so the entry's fields are read into a throwaway
        // behaviour first. Reading them also brings out fields that do not fit, which are reported
        // before the walk.
        std::unique_ptr<Behaviour> scratch = type->create();
        JsonReader reader(LogText(where, " ", type->name));
        ReadFields(*scratch, entry.fields, reader);
        for (const auto& p : reader.Problems()) report.problems.push_back(p);
        Checker checker(report, LogText(where, " ", type->name), &root);
        WalkFields(*scratch, checker);
    }
    std::set<std::string> names;
    for (const auto& child : node.children) {
        // Unnamed children all count as "Object", so two unnamed siblings are reported as
        // duplicates.
        std::string name = child.name.empty() ? "Object" : child.name;
        if (!names.insert(name).second)
            report.problems.push_back(LogText(label, " object \"", path, "\": two children named \"", name,
                                              "\"; paths reach only the first"));
        CheckTemplateNode(root, child, label, path + "/" + name, report);
    }
}
}  // namespace

std::string ContentReport::Summary() const {
    std::string out;
    for (const auto& p : problems) out += p + "\n";
    out += LogText(assets, " assets, ", templates, " templates, ", references, " references, ", bindings,
                   " event bindings, ", links, " object links checked");
    if (unchecked) out += LogText(" (", unchecked, " references of kinds with no checker yet)");
    out += problems.empty() ? ": all resolve\n" : LogText(": ", problems.size(), " problems\n");
    return out;
}

ContentReport CheckContent() {
    ContentReport report;
    AssetStore& store = GetAssets();
    // Has to come before the loads, whose messages are copied into the report below.
    store.ClearProblems();
    std::vector<AssetPtr<Asset>> loaded;
    for (const auto& folder : store.Folders())
        for (const auto& asset : store.LoadFolder(folder)) loaded.push_back(asset);
    // Folder loads already cover subfolders, which leaves the files directly in the root: the
    // paths without a slash.
    for (const auto& path : store.AllPaths())
        if (path.find('/') == std::string::npos)
            if (auto asset = store.TryLoad(path)) loaded.push_back(asset);
    // This assignment replaces the whole list, so it must precede the checks that append to it.
    report.problems = store.Problems();
    report.assets = static_cast<int>(loaded.size());

    for (const auto& asset : loaded) {
        std::string label =
            LogText(asset->Is<TemplateAsset>() ? "Template \"" : "Asset \"", asset->Path(), "\"");
        if (const auto* tree = asset->As<TemplateAsset>()) {
            ++report.templates;
            // A root object without a name of its own goes by the file name in messages.
            std::string rootName = tree->name.empty() ? tree->Name() : tree->name;
            CheckTemplateNode(*tree, *tree, label, rootName, report);
            continue;
        }
        // Walks need a changeable value; the shared asset stays untouched.
        std::unique_ptr<Asset> copy = asset->Clone();
        Checker checker(report, label, nullptr);
        asset->Kind().walk(*copy, checker);
    }
    return report;
}

}  // namespace eng
