#include "core/ArcKeywordMarks.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ARC_MARKS_SHUFFLE 1
#endif

namespace
{

// One byte at a time, through the table.
void MarkPortable(const char* bytes, std::size_t chunks, std::uint64_t* marks)
{
    for (std::size_t chunk = 0; chunk < chunks; ++chunk)
    {
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < kMarkChunkSize; ++i)
        {
            const auto byte = static_cast<unsigned char>(bytes[chunk * kMarkChunkSize + i]);
            word |= static_cast<std::uint64_t>(kKeywordByteTable[byte]) << i;
        }
        marks[chunk] = word;
    }
}

#if defined(ARC_MARKS_SHUFFLE)

// A byte is looked up by its two halves: the high nibble's table gives one bit per high
// nibble that keyword bytes have, the low nibble's table the bits of the high nibbles it
// forms a keyword byte with. Their AND is non-zero exactly for keyword bytes.
struct NibbleTables
{
    alignas(16) std::array<unsigned char, 16> high{};
    alignas(16) std::array<unsigned char, 16> low{};
};

constexpr NibbleTables MakeNibbleTables()
{
    NibbleTables tables;
    int classes = 0;
    for (unsigned char byte : ArcNode::kKeywordBytes)
    {
        const int high = byte >> 4;
        if (tables.high[high] == 0)
        {
            tables.high[high] = static_cast<unsigned char>(1 << classes++);
        }
        tables.low[byte & 0x0f] |= tables.high[high];
    }
    return tables;
}
constexpr NibbleTables kNibbleTables = MakeNibbleTables();

// The number of different high nibbles among the keyword bytes.
constexpr int CountHighNibbles()
{
    std::array<bool, 16> seen{};
    int count = 0;
    for (unsigned char byte : ArcNode::kKeywordBytes)
    {
        count += !seen[byte >> 4];
        seen[byte >> 4] = true;
    }
    return count;
}
static_assert(CountHighNibbles() <= 8, "each high nibble of a keyword byte needs a bit of its own");

// Added to a byte with saturation, this sets the byte's top bit exactly when the byte is
// not zero: the marks are the top bits of the ANDed lookups so raised.
constexpr char kTopBitUnlessZero = 0x7f;

// The marks of 16 bytes.
[[gnu::target("ssse3")]] inline std::uint64_t Mark16(const char* bytes, __m128i high, __m128i low)
{
    const __m128i nibble = _mm_set1_epi8(0x0f);
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const __m128i highBits =
        _mm_shuffle_epi8(high, _mm_and_si128(_mm_srli_epi16(block, 4), nibble));
    const __m128i lowBits = _mm_shuffle_epi8(low, _mm_and_si128(block, nibble));
    const __m128i marked =
        _mm_adds_epu8(_mm_and_si128(highBits, lowBits), _mm_set1_epi8(kTopBitUnlessZero));
    return static_cast<std::uint16_t>(_mm_movemask_epi8(marked));
}

[[gnu::target("ssse3")]] void MarkShuffle16(const char* bytes, std::size_t chunks,
                                            std::uint64_t* marks)
{
    const __m128i high =
        _mm_load_si128(reinterpret_cast<const __m128i*>(kNibbleTables.high.data()));
    const __m128i low = _mm_load_si128(reinterpret_cast<const __m128i*>(kNibbleTables.low.data()));
    for (std::size_t chunk = 0; chunk < chunks; ++chunk, bytes += kMarkChunkSize)
    {
        marks[chunk] = Mark16(bytes, high, low) | Mark16(bytes + 16, high, low) << 16 |
                       Mark16(bytes + 32, high, low) << 32 | Mark16(bytes + 48, high, low) << 48;
    }
}

// The marks of 32 bytes.
[[gnu::target("avx2")]] inline std::uint64_t Mark32(const char* bytes, __m256i high, __m256i low)
{
    const __m256i nibble = _mm256_set1_epi8(0x0f);
    const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
    const __m256i highBits =
        _mm256_shuffle_epi8(high, _mm256_and_si256(_mm256_srli_epi16(block, 4), nibble));
    const __m256i lowBits = _mm256_shuffle_epi8(low, _mm256_and_si256(block, nibble));
    const __m256i marked =
        _mm256_adds_epu8(_mm256_and_si256(highBits, lowBits), _mm256_set1_epi8(kTopBitUnlessZero));
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(marked));
}

[[gnu::target("avx2")]] void MarkShuffle32(const char* bytes, std::size_t chunks,
                                           std::uint64_t* marks)
{
    // The 32-byte shuffle looks up each 16-byte half in its own copy of the table.
    const __m256i high = _mm256_broadcastsi128_si256(
        _mm_load_si128(reinterpret_cast<const __m128i*>(kNibbleTables.high.data())));
    const __m256i low = _mm256_broadcastsi128_si256(
        _mm_load_si128(reinterpret_cast<const __m128i*>(kNibbleTables.low.data())));
    for (std::size_t chunk = 0; chunk < chunks; ++chunk, bytes += kMarkChunkSize)
    {
        marks[chunk] = Mark32(bytes, high, low) | Mark32(bytes + 32, high, low) << 32;
    }
}

#endif

// The fastest method this processor has.
MarkMethod FastestMethod()
{
    if (MarkMethodAvailable(MarkMethod::Shuffle32))
    {
        return MarkMethod::Shuffle32;
    }
    if (MarkMethodAvailable(MarkMethod::Shuffle16))
    {
        return MarkMethod::Shuffle16;
    }
    return MarkMethod::Portable;
}

} // namespace

bool MarkMethodAvailable(MarkMethod method)
{
    switch (method)
    {
    case MarkMethod::Portable:
        return true;
#if defined(ARC_MARKS_SHUFFLE)
    case MarkMethod::Shuffle16:
        return __builtin_cpu_supports("ssse3");
    case MarkMethod::Shuffle32:
        return __builtin_cpu_supports("avx2");
#else
    case MarkMethod::Shuffle16:
    case MarkMethod::Shuffle32:
        return false;
#endif
    }
    return false;
}

void MarkKeywordBytesWith(MarkMethod method, const char* bytes, std::size_t chunks,
                          std::uint64_t* marks)
{
    switch (method)
    {
#if defined(ARC_MARKS_SHUFFLE)
    case MarkMethod::Shuffle16:
        MarkShuffle16(bytes, chunks, marks);
        return;
    case MarkMethod::Shuffle32:
        MarkShuffle32(bytes, chunks, marks);
        return;
#endif
    default:
        MarkPortable(bytes, chunks, marks);
        return;
    }
}

void MarkKeywordBytes(const char* bytes, std::size_t chunks, std::uint64_t* marks)
{
    static const MarkMethod fastest = FastestMethod();
    MarkKeywordBytesWith(fastest, bytes, chunks, marks);
}
