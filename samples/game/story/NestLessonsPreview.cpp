// A developer aid for looking at the guide's Nest lessons: DUCK_SETTING_NEST_PREVIEW=lessons loads
// the Nest as a new duck arriving from the intro, so her first lesson opens; a number 2..6 loads it
// as a duck resumed at that lesson mark (the profile's `nestLesson`). Off unless set.
#include <cstdlib>
#include <string>

#include "engine/platform/Settings.h"
#include "overworld/OverworldParts.h"
#include "profile/SaveData.h"

namespace nest_lessons_preview {
void BuildNestLessonsPreview(eng::Engine&) {
    const std::string preview = eng::Settings::Get().String("nest.preview");
    if (preview.empty()) return;
    const int mark = preview == "lessons" ? 1 : std::atoi(preview.c_str());
    if (mark < 1 || mark > SaveData::SaveProfile::kNestLessonMarks) return;
    SaveData::currentSaveProfile.completedTutorial = false;
    SaveData::currentSaveProfile.nestLesson = mark;
}
}  // namespace nest_lessons_preview

// Named to run just before the lessons' own part.
ENG_OVERWORLD_PART("Nest Arrival Preview", nest_lessons_preview::BuildNestLessonsPreview);
