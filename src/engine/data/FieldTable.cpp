/*
 * Runs the per-field write, read and walk functions that a behaviour's registered type holds.
 * Writing and walking go over the type chain from the base down, while reading follows the order
 * of the JSON's own members and looks each one up by name. Copying is a write followed by a read.
 */
#include "engine/data/FieldTable.h"

#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {
namespace {
std::vector<const TypeInfo*> BaseFirst(const TypeInfo* type) {
    std::vector<const TypeInfo*> chain;
    // Inserting at the front while climbing the base links leaves the root type first. A null type
    // gives an empty chain, so loops over it do nothing.
    for (const TypeInfo* t = type; t; t = t->base) chain.insert(chain.begin(), t);
    return chain;
}
}  // namespace

void WriteFields(const Behaviour& behaviour, Json& out) {
    out = Json::object();
    for (const TypeInfo* t : BaseFirst(behaviour.RegisteredType()))
        for (const auto& f : t->fields) f.write(behaviour, out[f.name]);
}

void ReadFields(Behaviour& behaviour, const Json& in, JsonReader& reader) {
    const TypeInfo* type = behaviour.RegisteredType();
    if (!in.is_object()) {
        reader.Expected("an object of field values", in);
        return;
    }
    for (auto it = in.begin(); it != in.end(); ++it) {
        auto scope = reader.Member(it.key());
        const FieldInfo* field = type ? type->FindField(it.key()) : nullptr;
        if (!field) {
            reader.Problem(type ? "no field of that name on " + type->name
                                : "behaviour has no registered fields");
            continue;
        }
        field->read(behaviour, *it, reader);
    }
}

bool CopyFields(const Behaviour& from, Behaviour& to) {
    // Type pointers are compared, so a derived type does not match its base, and two unregistered
    // behaviours are refused as well.
    if (!from.RegisteredType() || from.RegisteredType() != to.RegisteredType()) return false;
    Json values;
    WriteFields(from, values);
    JsonReader reader;
    ReadFields(to, values, reader);
    // False here can follow a partial copy: one refused field does not stop the others from being
    // set.
    return reader.Clean();
}

void WalkFields(Behaviour& behaviour, FieldVisitor& visitor) {
    for (const TypeInfo* t : BaseFirst(behaviour.RegisteredType()))
        for (const auto& f : t->fields) {
            // Held in a named local so the field's name stays on the path until its walk ends.
            auto scope = visitor.Member(f.name.c_str());
            f.walk(behaviour, visitor);
        }
}

std::string DumpBehaviour(const Behaviour& behaviour) {
    Json fields;
    WriteFields(behaviour, fields);
    const TypeInfo* type = behaviour.RegisteredType();
    return (type ? type->name : std::string("(unregistered behaviour)")) + " " + fields.dump(2);
}

}  // namespace eng
