#include "story/TalkState.h"
#include "trainings/speed/Run.h"
#include "profile/Record.h"
