#pragma once
// Fixed 2D gradient (Perlin) noise with values in 0..1. The lattice is built from a fixed seed, so
// the same point gives the same value in every run and on every platform; game data (every item's
// default colour among them) depends on that, so never change the table or the formula.
namespace eng {

float PerlinNoise(float x, float y);

}  // namespace eng
