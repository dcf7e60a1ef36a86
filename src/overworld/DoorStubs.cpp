// Placeholder bodies of the doors until they are built.
#include "overworld/Door.h"

void Door::Training(Door*) {}

ENG_REGISTER(Door, void, [](eng::TypeBuilder<Door>&) {})
