#pragma once
// The overworld's one map, in two sizes. While the duck walks, a round mini-map in the corner
// follows it; opened, the same map grows into the big map: the game pauses, the view can be
// dragged, icons name themselves under the pointer, and the pad steers a pointer of its own.
//
// The picture is what the mini-map camera sees: the baked map sprite on this object, with the fog
// cover (MapCover) over it, far below the world on a layer only that camera draws. The camera
// renders into `miniMap`, a raw image inside the frame `mask`; icons and markers are interface
// elements under `miniMap` placed by map position.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/behaviours/ResourcesSprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/data/Record.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"
#include "overworld/MapNewState.h"

namespace eng {
class Camera;
class RawImage;
class RenderTexture;
class Sprite;
class Text;
}  // namespace eng
class MapZoneData;
class OverworldVavo;

class MapNew : public eng::Behaviour, public MapNewState {
    ENG_BEHAVIOUR(MapNew)
  public:
    static constexpr int kColumns = 50;
    static constexpr int kCells = kColumns * kColumns;
    static constexpr int kFastTravelQuest = 5;  // Rival on the Wing
    static constexpr float kSmallFrame = 345;   // frame and picture side of the mini-map
    static constexpr float kSmallCamera = 0.69f;
    static constexpr float scale2 = 0.037f;  // zoom factor per unit of camera size
    static constexpr float kRim = 170;       // markers ride this circle on the mini-map
    static constexpr float kScaleX = 0.0345f, kScaleY = 0.0489f, kOffsetY = -3.92f;

    struct SizeSettings {
        eng::Vec2 maskPosition, maskSize, mapSize, closeButtonPosition;
        float cameraSize = kSmallCamera;
        ENG_RECORD(maskPosition, maskSize, mapSize, closeButtonPosition, cameraSize)
    };

    struct PointOfInterest {
        std::shared_ptr<eng::Sprite> icon;
        bool differentIfWentLeft = false, differentIfFlyFirst = false, loneTrainer = false;
        std::shared_ptr<eng::Sprite> alternateIcon, thirdIcon;
        eng::Vec2 position;  // map position
        int _pixelId = -1;
        bool totem = false;
        std::string totemName;

        int pixelId();
        bool alternate() const { return differentIfWentLeft || differentIfFlyFirst || loneTrainer; }
        // The sprite for the live profile's route and first training.
        std::shared_ptr<eng::Sprite> GetIcon() const;
    };

    struct PlaceName {
        eng::Ref<eng::Object> transform;
        eng::AssetPtr<MapZoneData> mapZoneData;
        eng::Vec2 position;
    };

    struct MapIcon {
        std::string id;
        eng::Ref<eng::Object> gameObject;
        bool hovered = false;
    };

    struct VavoIcon {
        eng::Ref<eng::Object> transform, up, down, left, right;
    };

    struct Tooltip {
        eng::Ref<eng::Object> transform, inside, triangle;
        eng::Ref<eng::Text> textMesh;
        std::string targetText;
        eng::Vec2 positionLeft, positionRight, trianglePositionLeft, trianglePositionRight;
        float rotationLeft = 0, rotationRight = 0;
        void SetText(std::string text) { targetText = std::move(text); }
    };

    static inline eng::Ref<MapNew> instance;

    // The picture and its camera.
    eng::Ref<eng::Object> left, right, top, bottom;
    eng::Ref<eng::Camera> minimapCamera;
    ResourcesSprite mapSprite;
    eng::Ref<eng::Object> container, mask, miniMap, pointer, closeButton;
    eng::Ref<eng::Object> miniMapRing, bigMapFrame;  // the frame art of each size, faded across
    float scale = 245;                               // interface units per map unit
    eng::Vec2 dragOffset, oldMousePosition;
    float scrollSpeed = 1;
    bool open = false, closed = true, hovered = false;
    SizeSettings sizeAt43, sizeAt169;
    bool readyToFly = false;
    float wScaleX = kScaleX, wScaleY = kScaleY;
    eng::Vec2 wOffset{0, kOffsetY};
    bool pixelUpdated = false;
    eng::Rect worldRect = eng::Rect::FromCenter({0, 80}, {255, 180});
    eng::Ref<eng::RawImage> rawImage;

    // Icons, markers, place names and the tooltip.
    Tooltip tooltip;
    VavoIcon vavoIcon;
    std::vector<PointOfInterest> pointOfInterests;
    std::vector<PlaceName> placeNames;
    std::vector<MapIcon> mapIcons;
    std::string mapIconTemplate, nameTemplate, notStartedQuestIcon, notFinishedQuestIcon;
    eng::Ref<eng::Object> objectiveIcon, names;
    std::vector<std::pair<eng::Ref<eng::Object>, eng::Vec3>> questIcons;

    // Opening and closing; each does nothing when the map is already so.
    void OpenMap();
    void CloseMap();
    void Hover() { hovered = true; }
    void UnHover() { hovered = false; }
    static void ClearIcons();
    // Outdoors, after the menu tutorial, and away from the four wilderness challenges.
    bool ReadyToShowMiniMap() const;
    static bool AtWildernessChallenge();

    // Spaces: world units, map positions (what the camera moves in), normalised points of the
    // world rectangle and the fog cells over it.
    eng::Vec2 WorldToMapPosition(eng::Vec2 w) const;
    eng::Vec2 MapToWorldPosition(eng::Vec2 m) const;
    static eng::Vec3 WorldToNormalisedPoint(eng::Vec3 w);
    static eng::Vec3 WorldToMapPoint(eng::Vec3 w);
    static eng::Vec2 Min(const eng::Rect& rect) { return rect.Min(); }
    static eng::Vec2 Max(const eng::Rect& rect) { return rect.Max(); }
    static int MapPositionToPixelID(eng::Vec3 m);
    int WorldPointToPixelID(eng::Vec3 w) const;
    // The fog cell (0..49 on both axes) of a world point.
    eng::Vec2 WorldToPixelPoint(eng::Vec3 w) const;
    static float InverseLerpUnclamped(float a, float b, float value) { return (value - a) / (b - a); }
    // The icon offset of a map position: where an element under `miniMap` sits for it.
    eng::Vec2 IconOffset(eng::Vec2 mapPosition) const;
    float ZoomFactor() const;

    // The fog around the duck.
    void UpdateClearedPixels();
    void ClearPixel(int pixelId);

    // Icons and markers.
    void UpdateMapIcon(const std::string& mapIconName, PointOfInterest& pointOfInterest);
    void UpdatePlaceName(PlaceName& placeName);
    void TooltipHover(const std::string& name);
    void TooltipUnhover() { tooltip.targetText.clear(); }
    void TooltipHoverObjective();
    PointOfInterest NewPointOfInterest() const;
    void CreatePlaceNames();
    // The id an icon is found by again: sprite name, "|", x.
    static std::string IconId(const eng::Sprite& sprite, float x);

    // Fast travel: a visited totem's icon gets its fly button once the big map has grown; the
    // button flies the duck one unit below that totem pole.
    eng::Routine SetFlyListeners(eng::ObjectRef icon, std::string totemName);
    void FlyToTotem(const std::string& areaName);

    // The big layout for the screen's shape: 4:3 and 16:9 and a straight line through them.
    SizeSettings BigLayout() const;
    static SizeSettings LerpSettings(const SizeSettings& a, const SizeSettings& b, float t);
    void ConstrainCameraToMapEdges();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    eng::Routine AnimateMapOpening(bool closing);
    void ApplyLayout(const SizeSettings& big, float e);
    void UseBigTexture(bool big);
    void ShowMapPicture();
    void UpdatePointer();
    void UpdateViewMovement();
    void UpdateVavoIconFacing();
    void UpdateTooltip();
    void UpdateIcons();
    void UpdatePlaceNames();
    void UpdateObjectiveMarker();
    void UpdateQuestMarkers();
    void UpdateVavoIconPlace();
    void MoveStickyIcon(eng::Object& icon, eng::Vec2 worldPosition);
    void KeepMiniMapUnclickable();
    bool MapKeyDown() const;

    std::shared_ptr<eng::RenderTexture> smallTexture_, bigTexture_;
    bool pictureShown_ = false;
    bool objectiveMissingLogged_ = false;
    int runningAnimations_ = 0;
    const OverworldVavo* guardedDuck_ = nullptr;
    size_t guardIndex_ = 0;
};
