#include "trainings/swim/Swim.h"
#include "trainings/speed/Run.h"
