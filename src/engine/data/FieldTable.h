#pragma once
// Field tables at work: a behaviour's declared fields to and from JSON (base type's fields first),
// copied from one behaviour to another, walked for references, and dumped for debugging.
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/data/JsonCodec.h"

namespace eng {

class Behaviour;
class Object;

// The registered type's fields, base fields first; {} for a behaviour without a registered type.
void WriteFields(const Behaviour& behaviour, Json& out);
// Sets the fields the JSON names; other fields keep their values. Names the type lacks are reported.
void ReadFields(Behaviour& behaviour, const Json& in, JsonReader& reader);
// Copies every field through its JSON form; both must be of the same registered type.
bool CopyFields(const Behaviour& from, Behaviour& to);
void WalkFields(Behaviour& behaviour, FieldVisitor& visitor);

// Readable text of one behaviour: its type and fields.
std::string DumpBehaviour(const Behaviour& behaviour);

}  // namespace eng
