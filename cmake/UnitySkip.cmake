# Sources compiled on their own in unity builds: each has a file-local name (in an anonymous
# namespace) that another source of its target also uses. Add a file here when a unity batch
# reports a redefinition, or give the helper a name of its own.
set(DUCK_UNITY_SKIP
  src/competitions/BattleHud.cpp
  src/competitions/BattleScene.cpp
  src/competitions/RaceCourse.cpp
  src/competitions/RaceVavoMoves.cpp
  src/core/audio/SFX.cpp
  src/looks/VavoCreateSalon.cpp
  src/story/NPCIcon.cpp
  src/training/TrainingRun.cpp
  src/trainings/speed/SpeedBeginnerScene.cpp
  tests/competitions/BattleEndToEndTest.cpp
  tests/competitions/ChallengeLoopTest.cpp
  tests/competitions/RaceContentTest.cpp
  tests/competitions/RaceEndToEndTest.cpp
  tests/competitions/RacePropsTest.cpp
  tests/competitions/RaceSetupTest.cpp
  tests/competitions/RaceVavoTest.cpp
  tests/engine/render/GlRenderTest.cpp
  tests/story/DialogueModelTest.cpp
  tests/story/NPCTest.cpp
)
set_source_files_properties(${DUCK_UNITY_SKIP} DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
