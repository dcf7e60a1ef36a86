// A developer aid for looking at the guide's Nest lessons: DUCK_SETTING_NEST_PREVIEW=lessons loads
// the Nest as a new duck arriving from the intro, so her first lesson opens. Off unless set.
#include "engine/platform/Settings.h"
#include "overworld/OverworldParts.h"
#include "profile/SaveData.h"
#include "story/NestLessons.h"

namespace nest_lessons_preview {
void BuildNestLessonsPreview(eng::Engine&) {
    if (eng::Settings::Get().String("nest.preview") != "lessons") return;
    SaveData::currentSaveProfile.completedTutorial = false;
    NestLessons::fromIntro = true;
}
}  // namespace nest_lessons_preview

// Named to run just before the lessons' own part.
ENG_OVERWORLD_PART("Nest Arrival Preview", nest_lessons_preview::BuildNestLessonsPreview);
