#pragma once
// Names of the map's templates (MapTemplates.cpp).
namespace map_templates {
inline constexpr const char* kIcon = "Map Icon";
inline constexpr const char* kPlaceName = "Map Place Name";
inline constexpr const char* kQuestNotStarted = "Map Quest Marker";
inline constexpr const char* kQuestStarted = "Map Quest Marker Started";
}  // namespace map_templates
