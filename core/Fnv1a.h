#pragma once

#include <cstdint>
#include <string_view>

// 32-bit FNV-1a hash of the bytes of text: the audio module keys its sample table with
// it, and the sound generator numbers its Ogg streams with it. Needs nothing of the game.
constexpr std::uint32_t Fnv1aHash(std::string_view text)
{
    constexpr std::uint32_t kOffsetBasis = 2166136261u;
    constexpr std::uint32_t kPrime = 16777619u;
    std::uint32_t hash = kOffsetBasis;
    for (char byte : text)
    {
        hash ^= static_cast<unsigned char>(byte);
        hash *= kPrime;
    }
    return hash;
}
