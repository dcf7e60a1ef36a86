#pragma once
// The speech bubble's typing, without pixels: a reading position that moves 60 characters per
// second of game time, stops exactly on punctuation (0.25 s on a comma, 0.5 s on ".", "!" and
// "?", real time) and shows the line so far with the rest laid out but transparent, so the
// bubble keeps its size while the line grows.
#include <string>
#include <string_view>

namespace dialogue {

class BubbleReveal {
  public:
    BubbleReveal(std::string message, std::string hex) : message_(std::move(message)), hex_(std::move(hex)) {}
    // One step of `gameDelta` seconds; false once the whole line shows. `wait` is 0 for "one frame",
    // else the real-time pause.
    bool Step(float gameDelta, float& wait);
    // A new line picked up where the reading position stands.
    void SetMessage(std::string message) { message_ = std::move(message); }
    const std::string& shown() const { return shown_; }
    // The visible part so far, without markup.
    std::string VisibleSoFar() const;

  private:
    std::string Cut(size_t last) const;
    std::string message_, hex_, shown_;
    double p_ = 0;
    size_t j_ = 0;
    size_t cut_ = 0;  // bytes of the line shown
};

}  // namespace dialogue
