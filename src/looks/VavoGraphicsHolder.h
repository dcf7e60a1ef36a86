#pragma once
// The duck's shared sprite set: the body-colour palette, hair and eye lists, face, body and beak
// sprites, the worn sprites of every hat and costume, and the rig template with its poses. Read from
// assets/Vavo/VavoGraphicsHolder.json and assets/Vavo/ItemGraphics.json (written by tools/duckart).
// Sprites load on first use, so a rig pays only for the looks it draws, onto shared atlas pages so a
// duck of many parts draws in one call.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/render/Sprite.h"

// One sprite of the set: an image under assets/Sprites/ placed by its own pivot.
class VavoSprite {
  public:
    VavoSprite() = default;
    VavoSprite(std::string name, eng::Vec2 pivot) : name_(std::move(name)), pivot_(pivot) {}
    explicit operator bool() const { return !name_.empty(); }
    const std::string& Name() const { return name_; }
    // Loads on first call; null for an empty entry.
    std::shared_ptr<eng::Sprite> Get() const;

  private:
    std::string name_;
    eng::Vec2 pivot_{0.5f, 0.5f};
    mutable std::shared_ptr<eng::Sprite> sprite_;
};

class VavoGraphicsHolder {
  public:
    struct BodyColour {
        eng::Color colour = eng::Color::White();
        bool overrideHighlightColour = false;
        eng::Color highlightColour = eng::Color::White();
        std::string name;
        eng::Color GetHighlightColour() const { return overrideHighlightColour ? highlightColour : colour; }
        void CopyColour() {
            if (highlightColour.a < 0.5f) highlightColour = colour;
        }
    };
    // The six-sprite form of a worn layer: side, front and back.
    struct Views {
        VavoSprite side, front, back;
    };
    // The worn sprites of one hat or costume (the item catalogue carries its colours).
    struct Worn {
        std::string name;
        Views normalTop, overworldTop, normalBottom, overworldBottom;
        std::vector<eng::Color> colours;
        bool useDifferentTopGraphics = false;
        std::vector<Views> normalTopOptions, overworldTopOptions;
    };
    struct RigPart {
        std::string name, parent;
        eng::Vec3 position;
        int sortingOrder = 0;
        bool visible = true;
    };
    struct PoseEntry {
        std::string part;
        std::optional<eng::Vec3> position;
        std::optional<float> rotation;
        std::optional<bool> visible;
    };
    using List = std::vector<VavoSprite>;

    std::vector<BodyColour> bodyColours;
    List hairFront, hairBack, hairSide, hairFrontOverworld, hairBackOverworld, hairSideOverworld;
    List eyeBottomFront, eyeBottomSide, eyeBottomFrontOverworld, eyeBottomSideOverworld, eyeTopFront,
        eyeTopSide, eyeTopFrontOverworld, eyeTopSideOverworld;
    VavoSprite eyeTopFrontClosed, eyeTopSideClosed, eyeTopOverworldFrontClosed, eyeTopOverworldSideClosed;
    VavoSprite eyeTopFrontHurt, eyeTopSideHurt, eyeTopOverworldFrontHurt, eyeTopOverworldSideHurt;
    VavoSprite eyeTopFrontHappy, eyeTopSideHappy, eyeTopOverworldFrontHappy, eyeTopOverworldSideHappy;
    VavoSprite bodyFront, bodySide, overworldBodyFront, overworldBodySide, beakFront, beakSide,
        overworldBeakFront, overworldBeakSide;

    std::map<int, Worn> hats, costumes;
    std::vector<RigPart> parts;                                            // parents before children
    std::map<std::string, std::vector<PoseEntry>> poses;                   // by pose name
    std::map<std::string, std::map<std::string, VavoSprite>> limbSprites;  // pose -> part -> sprite
    std::map<std::string, VavoSprite> animationSprites;

    // The shared set, loaded once. A missing or broken manifest logs and gives an empty set.
    static const VavoGraphicsHolder& Shared();
    // Reads a set from JSON texts (the sprite manifest and the worn-item manifest).
    static VavoGraphicsHolder FromJson(const std::string& manifest, const std::string& items);

    const Worn* Hat(int id) const;
    const Worn* Costume(int id) const;
    const BodyColour& BodyColourAt(int id) const;  // clamped into the palette
};
