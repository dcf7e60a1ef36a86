#include "engine/Thing.h"
