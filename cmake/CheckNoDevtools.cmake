# Fails when a player's binary carries any developer tool: their type names are registered by
# name, so a build that holds the code holds these strings.
foreach(file IN ITEMS ${GAMECODE} ${GAME})
  file(STRINGS "${file}" hits REGEX "DebugDaemon|DebugMenu|DebugXPRateometer|FrameCounter|DetectUnknownControllerMappings")
  if(hits)
    list(GET hits 0 first)
    message(FATAL_ERROR "${file} holds developer tools: ${first}")
  endif()
endforeach()
message(STATUS "No developer tools in ${GAMECODE} or ${GAME}")
