# Sources compiled on their own in unity builds, where one batch of sources becomes one compile: each
# has a file-local name (in an anonymous namespace) that another source of its target also uses, and
# a batch that holds both fails with "redefinition of". Add such a file here, or give the helper a
# name of its own.
set(DUCK_UNITY_SKIP
  src/competitions/ArenaBadges.cpp
  src/competitions/ArenaBoards.cpp
  src/competitions/ArenaFriends.cpp
  src/competitions/ArenaLeaderboard.cpp
  src/competitions/BattleHud.cpp
  src/competitions/BattleScene.cpp
  src/competitions/RaceCourse.cpp
  src/competitions/RaceVavoMoves.cpp
  src/core/audio/SFX.cpp
  src/engine/tilemap/TiledReader.cpp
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
# (TiledReader.cpp opens its reader's namespace into the file, which would reach the batch's later
# sources.)
# Files that hook themselves up at load time through a flag named kHooked or g_registered.
list(APPEND DUCK_UNITY_SKIP
  src/engine/anim/AnimationSystem.cpp
  src/engine/platform/PlatformSetup.cpp
  src/engine/render/AnimatedProperties.cpp
  src/looks/AvatarGenerator.cpp
  src/looks/VavoArtManifest.cpp
  src/overworld/OverworldVavo.cpp
  src/overworld/WorldPlan.cpp
  src/profile/QuestNotices.cpp
  src/profile/SaveStore.cpp
  src/story/BigDialogue.cpp
  src/story/ShopKeeperNPC.cpp
  src/story/TrainingNPC.cpp
  src/training/TrainingHooks.cpp
)
# The swimming training and its water keep short file-local names of their own (Rock, Trick, Frac).
list(APPEND DUCK_UNITY_SKIP
  src/training/water/PhysicalWater.cpp
  src/training/water/WaterLooks.cpp
  src/trainings/swimming/SwimmingBay.cpp
  src/trainings/swimming/SwimmingBeginnerScene.cpp
  src/trainings/endurance/EnduranceProScene.cpp
  src/trainings/swimming/SwimmingBeginnerVavo4.cpp
  src/trainings/swimming/SwimmingCombo.cpp
  src/trainings/swimming/SwimmingDucks.cpp
  src/trainings/swimming/SwimmingHud.cpp
  src/trainings/swimming/SwimmingPlayer.cpp
  src/trainings/swimming/SwimmingScenery.cpp
)
set_source_files_properties(${DUCK_UNITY_SKIP} DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
