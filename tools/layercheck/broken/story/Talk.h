#include "overworld/Map.h"
