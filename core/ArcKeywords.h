#pragma once

#include <cstddef>
#include <string_view>

// The six keywords of the plain .arc content, shared by the reader and the writer. Each
// is five of the ten keyword bytes, which never occur in names or values.
namespace arckeywords
{
inline constexpr std::size_t kLength = 5;

inline constexpr std::string_view kOpenElement{"\x7d\x89\xae\x89\x7d", kLength};
inline constexpr std::string_view kEndOfHeader{"\x7d\x89\xca\x89\x7d", kLength};
inline constexpr std::string_view kCloseElement{"\x7d\x89\xb1\x89\x7d", kLength};
inline constexpr std::string_view kParameterName{"\x8c\xb6\xab\xb6\x8c", kLength};
inline constexpr std::string_view kParameterValue{"\x8c\xb6\xf0\xb6\x8c", kLength};
inline constexpr std::string_view kParameterEnd{"\x8c\xb6\xa7\xb6\x8c", kLength};
} // namespace arckeywords
