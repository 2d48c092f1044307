// The classification of keyword bytes that the scanner's bitmap is made of: every method
// this processor has must mark exactly the ten keyword bytes, at every place in a chunk.
#include "core/ArcKeywordMarks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace
{

constexpr MarkMethod kMethods[] = {MarkMethod::Portable, MarkMethod::Shuffle16,
                                   MarkMethod::Shuffle32};

// The marks the bytes should get, worked out from the list of keyword bytes alone.
std::vector<std::uint64_t> ExpectedMarks(const std::string& bytes)
{
    std::vector<std::uint64_t> marks(bytes.size() / kMarkChunkSize, 0);
    for (std::size_t i = 0; i < marks.size() * kMarkChunkSize; ++i)
    {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const bool keyword =
            std::find(std::begin(ArcNode::kKeywordBytes), std::end(ArcNode::kKeywordBytes), byte) !=
            std::end(ArcNode::kKeywordBytes);
        marks[i / kMarkChunkSize] |= static_cast<std::uint64_t>(keyword) << (i % kMarkChunkSize);
    }
    return marks;
}

std::vector<std::uint64_t> MarksWith(MarkMethod method, const std::string& bytes)
{
    std::vector<std::uint64_t> marks(bytes.size() / kMarkChunkSize, ~std::uint64_t{0});
    MarkKeywordBytesWith(method, bytes.data(), marks.size(), marks.data());
    return marks;
}

// Every byte value at every place of a chunk: value v sits at place (v + shift) mod 64
// in chunk v / 64 of the shift's row, so each value meets each place once.
std::string EveryValueAtEveryPlace()
{
    std::string bytes;
    for (std::size_t shift = 0; shift < kMarkChunkSize; ++shift)
    {
        std::string row(256, '\0');
        for (std::size_t value = 0; value < 256; ++value)
        {
            const std::size_t chunk = value / kMarkChunkSize;
            row[chunk * kMarkChunkSize + (value + shift) % kMarkChunkSize] =
                static_cast<char>(value);
        }
        bytes += row;
    }
    return bytes;
}

// Random bytes, half of them keyword bytes, so that chunks hold every mix.
std::string RandomBytes(std::size_t chunks)
{
    std::mt19937 random(20261221);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<std::size_t> keywordByte(0,
                                                           std::size(ArcNode::kKeywordBytes) - 1);
    std::string bytes(chunks * kMarkChunkSize, '\0');
    for (char& byte : bytes)
    {
        byte =
            static_cast<char>(anyByte(random) % 2 == 0 ? ArcNode::kKeywordBytes[keywordByte(random)]
                                                       : anyByte(random));
    }
    return bytes;
}

TEST(ArcKeywordMarksTest, EveryMethodMarksExactlyTheKeywordBytes)
{
    const std::string inputs[] = {EveryValueAtEveryPlace(), RandomBytes(500)};
    for (const MarkMethod method : kMethods)
    {
        if (!MarkMethodAvailable(method))
        {
            continue;
        }
        SCOPED_TRACE(static_cast<int>(method));
        for (const std::string& bytes : inputs)
        {
            EXPECT_EQ(MarksWith(method, bytes), ExpectedMarks(bytes));
        }
    }
}

TEST(ArcKeywordMarksTest, TheChosenMethodAgreesAndThePortableOneIsAlwaysThere)
{
    EXPECT_TRUE(MarkMethodAvailable(MarkMethod::Portable));
    const std::string bytes = RandomBytes(37);
    std::vector<std::uint64_t> marks(37);
    MarkKeywordBytes(bytes.data(), marks.size(), marks.data());
    EXPECT_EQ(marks, ExpectedMarks(bytes));
}

} // namespace
