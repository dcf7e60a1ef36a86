#pragma once
// Text labels. Rich text is parsed by our own reader: <b>, <i>, <color=#RRGGBB>, <color=#RRGGBBAA>,
// <size=N>, <sprite=N>, <sprite name=X> (from the label's sprite sheet) and new lines. Closing tags
// end the innermost open tag of their own kind, whatever else was opened after it, so
// "<b><color=#f00>x</b></color>" is red and bold; a closing tag with nothing open is dropped; an
// unknown or unclosed tag is shown as typed. A fully transparent colour still lays its text out,
// so text typed out by moving a transparent tail never reflows. Plain-text labels (names typed by
// other players) show markup as typed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"

namespace eng {

struct RichChar {
    char32_t ch = 0;  // 0 for an inline sprite
    int source = 0;   // byte offset of the character (or sprite tag) in the source text
    Color color;
    bool bold = false, italic = false;
    float size = 0;  // font size; 0 is the label's own
    int sprite = -1;
    std::string spriteName;
    bool IsSprite() const { return sprite >= 0 || !spriteName.empty(); }
};

// Parses a text into characters with their styles; `rich` off takes every character as it is.
std::vector<RichChar> ParseRichText(std::string_view text, bool rich, Color base = Color::White());
// The text with markup removed (what a plain reader would see), sprites dropped.
std::string StripRichText(std::string_view text);

enum class TextAnchor : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A laid-out character: its box in canvas units and its place in the source text.
struct CharacterRect {
    int source = 0;
    char32_t ch = 0;
    Rect rect;
    Color color;
};

class Text : public Graphic {
    ENG_BEHAVIOUR(Text)
  public:
    Text();
    ~Text() override;
    std::string text;
    std::string font = "Quicksand";  // a family under assets/Fonts/ ("Quicksand", "DejaVuSans")
    float fontSize = 36;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;         // break lines at the rectangle's width
    float lineSpacing = 1;    // times the font's line height
    bool richText = true;     // off: markup is shown as typed
    std::string spriteAsset;  // the sheet <sprite> tags pick from, e.g. "Ui/Icons"
    // Called for each glyph's corners (lower-left, lower-right, upper-right, upper-left, canvas
    // units) before drawing, with the glyph's source index: effects shift glyphs here.
    std::function<void(int source, Vec2 corners[4])> vertexOffset;

    float LineHeight() const;
    float PreferredWidth() const;   // the widest line, unwrapped
    float PreferredHeight() const;  // all lines at the rectangle's width
    // The laid-out text's extent in canvas units.
    Rect TextBounds() const;
    // Every visible laid-out character (spaces and markup left out), in reading order.
    std::vector<CharacterRect> CharacterRects() const;
    // Whether the label's font has a glyph for the character (others come from the fallback).
    bool CanShow(char32_t ch) const;

  protected:
    void Paint(Painter& painter) const override;

  private:
    struct Layout;
    const Layout& GetLayout() const;
    mutable std::unique_ptr<Layout> layout_;
};

}  // namespace eng
