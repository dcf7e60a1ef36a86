#include "core/util/GameInfo.h"
