#pragma once

#include "core/ArcNode.h"

#include <array>
#include <cstddef>
#include <cstdint>

// For every byte value, whether it is one of the ten keyword bytes.
constexpr std::array<bool, 256> MakeKeywordByteTable()
{
    std::array<bool, 256> table{};
    for (unsigned char byte : ArcNode::kKeywordBytes)
    {
        table[byte] = true;
    }
    return table;
}
inline constexpr std::array<bool, 256> kKeywordByteTable = MakeKeywordByteTable();

// Bytes covered by one mark word.
constexpr std::size_t kMarkChunkSize = 64;

// The ways of classifying bytes: one at a time on any processor, or with the byte
// shuffles of x86 processors, 16 (SSSE3) or 32 (AVX2) bytes at a time.
enum class MarkMethod
{
    Portable,
    Shuffle16,
    Shuffle32
};

// True when this processor can classify bytes that way.
bool MarkMethodAvailable(MarkMethod method);

// Classifies chunks * kMarkChunkSize bytes, writing one word per chunk: bit i of a word
// is set exactly where byte i of its chunk is one of the ten keyword bytes. Uses the
// fastest method this processor has (chosen at the first call).
void MarkKeywordBytes(const char* bytes, std::size_t chunks, std::uint64_t* marks);

// The same with the given method, which must be available.
void MarkKeywordBytesWith(MarkMethod method, const char* bytes, std::size_t chunks,
                          std::uint64_t* marks);
