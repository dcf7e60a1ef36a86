#pragma once
// The friend-code alphabet of the arena and the save codes: the 26 lower-case letters, each once, in
// an order of its own.
#include <array>

class Encode {
  public:
    static constexpr std::array<char, 26> characters = {'k', 'q', 'a', 'z', 'm', 'f', 'x', 'c', 'u',
                                                        'r', 'j', 'h', 'w', 'e', 'b', 'v', 'o', 'l',
                                                        'd', 't', 'g', 'y', 'n', 'i', 'p', 's'};
};
