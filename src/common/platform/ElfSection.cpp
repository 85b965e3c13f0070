#include "common/platform/ElfSection.h"

#include <array>
#include <cstring>

namespace platform {

namespace {

constexpr std::size_t kHeaderSize = 64;
constexpr std::size_t kSectionHeaderSize = 64;
constexpr std::uint16_t kMaxSections = 4096;

std::uint64_t Get(const std::uint8_t* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

struct ElfSectionHeader {
    std::uint32_t nameOffset = 0;
    std::uint32_t type = 0;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

std::optional<ElfSectionHeader> SectionAt(const ImageReader& read, std::uint64_t table, std::uint16_t index) {
    std::array<std::uint8_t, kSectionHeaderSize> h{};
    if (!read(table + std::uint64_t(index) * kSectionHeaderSize, h.size(), h.data())) return std::nullopt;
    return ElfSectionHeader{static_cast<std::uint32_t>(Get(&h[0], 4)), static_cast<std::uint32_t>(Get(&h[4], 4)),
                   Get(&h[24], 8), Get(&h[32], 8)};
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadElfSection(const ImageReader& read, std::string_view name,
                                                        std::size_t maxSize) {
    std::array<std::uint8_t, kHeaderSize> h{};
    if (!read(0, h.size(), h.data())) return std::nullopt;
    // ELF magic, 64-bit, little-endian.
    if (std::memcmp(h.data(), "\x7f" "ELF", 4) != 0 || h[4] != 2 || h[5] != 1) return std::nullopt;
    const std::uint64_t table = Get(&h[40], 8);
    const auto entrySize = static_cast<std::uint16_t>(Get(&h[58], 2));
    const auto count = static_cast<std::uint16_t>(Get(&h[60], 2));
    const auto namesIndex = static_cast<std::uint16_t>(Get(&h[62], 2));
    if (entrySize != kSectionHeaderSize || count == 0 || count > kMaxSections || namesIndex >= count) return std::nullopt;

    // A table cut short is a damaged file, even where the wanted entry comes before the cut.
    if (!SectionAt(read, table, static_cast<std::uint16_t>(count - 1))) return std::nullopt;
    const auto names = SectionAt(read, table, namesIndex);
    if (!names) return std::nullopt;
    std::vector<char> wanted(name.size() + 1);
    for (std::uint16_t i = 0; i < count; ++i) {
        const auto s = SectionAt(read, table, i);
        if (!s || s->type == 8 /* SHT_NOBITS */ || s->nameOffset >= names->size) continue;
        const std::uint64_t left = names->size - s->nameOffset;
        if (left < wanted.size()) continue;
        if (!read(names->offset + s->nameOffset, wanted.size(), reinterpret_cast<std::uint8_t*>(wanted.data())))
            continue;
        if (std::string_view(wanted.data(), name.size()) != name || wanted.back() != '\0') continue;
        if (s->size == 0 || s->size > maxSize) return std::nullopt;
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(s->size));
        if (!read(s->offset, bytes.size(), bytes.data())) return std::nullopt;
        return bytes;
    }
    return std::nullopt;
}

}  // namespace platform
