#pragma once
// Templates written as data: a JSON tree of objects, each with its name, tag, layer, active flag,
// transform, behaviours (by registered type, with field values) and children. A file of kind
// "Template" under assets/ is a template named by its path ("Samples/Button Panel") and is
// instantiated through eng::Templates like any C++ template:
//
//   {"kind": "Template", "name": "Panel", "behaviours": [{"type": "Counter", "fields": {"step": 2}}],
//    "children": [{"name": "Button", "position": {"x": 1, "y": 0, "z": 0}, ...}]}
//
// The whole tree is built before any behaviour wakes; then event bindings and object links are
// resolved from the root, then the root takes its active flag and the behaviours wake in order.
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/Record.h"
#include "engine/math/Vec.h"

namespace eng {

class Engine;
class Object;

struct TemplateBehaviour {
    std::string type;
    bool enabled = true;
    Json fields = Json::object();
    ENG_RECORD(type, enabled, fields)
};

struct TemplateObject {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec3 position{};
    float rotation = 0;  // local, degrees about z
    Vec3 scale{1, 1, 1};
    std::vector<TemplateBehaviour> behaviours;
    std::vector<TemplateObject> children;
    ENG_RECORD(name, tag, layer, active, position, rotation, scale, behaviours, children)

    // The node at a path of child names from this one ("" is this node).
    const TemplateObject* FindNode(std::string_view path) const;
};

class TemplateAsset : public Asset, public TemplateObject {
    ENG_ASSET(TemplateAsset)
  public:
    ENG_RECORD_EXTENDS(TemplateObject)
};

// Builds the tree in the engine; the root's name is the template's own name when the file gives none.
Object* InstantiateTemplate(const TemplateAsset& asset, Engine& engine);

// A deep copy of an object and its children: transforms, flags and every behaviour of a registered
// type with its fields. Bindings and links that pointed inside the source point inside the copy.
Object* CloneObject(const Object& source, Object* parent = nullptr);

// An object tree in the template form (fields from the field tables); for debugging and tests.
Json DumpObject(const Object& object);

}  // namespace eng
