#include "story/Talk.h"
#include "profile/Record.h"
