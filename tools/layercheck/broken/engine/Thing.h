#include "core/Widget.h"
