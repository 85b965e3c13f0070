#pragma once
// Finds a named section in a 64-bit little-endian ELF image. The program's
// own build on such systems keeps its version block in a section, where a PE
// file would have a version resource. Input is untrusted: every offset is
// checked and nothing is read past the image.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// Reads `count` bytes at `offset` into `out`; false past the end of the image.
using ImageReader = std::function<bool(std::uint64_t offset, std::size_t count, std::uint8_t* out)>;

// The bytes of section `name`, at most `maxSize` of them; nullopt when the
// image is no ELF file or has no such section.
std::optional<std::vector<std::uint8_t>> ReadElfSection(const ImageReader& read, std::string_view name,
                                                        std::size_t maxSize);

}  // namespace platform
