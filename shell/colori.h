#pragma once

#include <array>
#include <cstdint>

class Casuale;

// The background colours, 0x00BBGGRR. Pink stands twice (entries 14 and 15), so it comes up
// twice as often as any other colour.
inline constexpr std::array<std::uint32_t, 18> TabellaColori = {
    0x00C0C0FF, // 1 light red
    0x008080FF, // 2 salmon
    0x000000FF, // 3 red
    0x0080C0FF, // 4 light orange
    0x000080FF, // 5 orange
    0x00C0FFFF, // 6 light yellow
    0x0000FFFF, // 7 yellow
    0x000040C0, // 8 brown
    0x0080FF80, // 9 light green
    0x0000C000, // 10 green
    0x00FFFFC0, // 11 light cyan
    0x00FFFF00, // 12 cyan
    0x00FFC0C0, // 13 lavender
    0x00FFC0FF, // 14 pink
    0x00FFC0FF, // 15 pink again
    0x00E0E0E0, // 16 light grey
    0x00FF0000, // 17 blue
    0x00FF00FF, // 18 magenta
};

// One draw: an entry of the table, each with equal chance.
std::uint32_t EstraiColore(Casuale& rnd);
