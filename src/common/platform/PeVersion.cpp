#include "common/platform/PeVersion.h"

#include "common/platform/ElfSection.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace platform {

namespace {

constexpr std::uint16_t kRtVersion = 16;
constexpr std::uint32_t kFixedInfoSignature = 0xFEEF04BDu;
// A VS_VERSIONINFO block states its length in 16 bits.
constexpr std::size_t kMaxVersionBlock = 0xFFFF;

std::uint16_t Get16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t Get32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::size_t Align4(std::size_t n) { return (n + 3) & ~static_cast<std::size_t>(3); }

void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// UTF-16LE text of at most `maxUnits` units, ending at the first NUL.
std::string Utf16ToUtf8(const std::uint8_t* p, std::size_t maxUnits) {
    std::string out;
    for (std::size_t i = 0; i < maxUnits; ++i) {
        std::uint32_t u = Get16(p + 2 * i);
        if (u == 0) break;
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < maxUnits) {
            const std::uint32_t lo = Get16(p + 2 * (i + 1));
            if (lo >= 0xDC00 && lo <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
                ++i;
                continue;
            }
        }
        if (u >= 0xD800 && u <= 0xDFFF) u = 0xFFFD;
        AppendUtf8(out, u);
    }
    return out;
}

bool EqualNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lx = (x >= 'A' && x <= 'Z') ? char(x - 'A' + 'a') : x;
               const auto ly = (y >= 'A' && y <= 'Z') ? char(y - 'A' + 'a') : y;
               return lx == ly;
           });
}

// One node of the version block tree: header, key, value and children.
struct Block {
    std::size_t start = 0, end = 0;  // [start, end) within the buffer
    std::uint16_t valueLength = 0, type = 0;
    std::string key;
    std::size_t valueStart = 0, valueEnd = 0;  // raw value bytes
    std::size_t childrenStart = 0;
};

// Reads the block at `pos` that must end by `limit`. False when it does not fit.
bool ReadBlock(const std::uint8_t* data, std::size_t pos, std::size_t limit, Block& b) {
    if (pos > limit || limit - pos < 6) return false;
    const std::size_t length = Get16(data + pos);
    if (length < 6 || length > limit - pos) return false;
    b.start = pos;
    b.end = pos + length;
    b.valueLength = Get16(data + pos + 2);
    b.type = Get16(data + pos + 4);
    const std::size_t keyStart = pos + 6;
    const std::size_t keyUnits = (b.end - keyStart) / 2;
    std::size_t n = 0;
    while (n < keyUnits && Get16(data + keyStart + 2 * n) != 0) ++n;
    b.key = Utf16ToUtf8(data + keyStart, n);
    b.valueStart = std::min(Align4(keyStart + 2 * (n + 1)), b.end);
    // Text values count 16-bit units, binary values bytes.
    const std::size_t valueBytes = b.type == 1 ? std::size_t{b.valueLength} * 2 : b.valueLength;
    b.valueEnd = std::min(b.valueStart + valueBytes, b.end);
    b.childrenStart = std::min(Align4(b.valueEnd), b.end);
    return true;
}

// Calls `visit` for each child of `parent`; stops at the first one that does not fit.
void ForEachChild(const std::uint8_t* data, const Block& parent, const std::function<void(const Block&)>& visit) {
    std::size_t pos = parent.childrenStart;
    Block child;
    // Every child is at least 6 bytes long, so the walk always moves forward.
    while (ReadBlock(data, pos, parent.end, child)) {
        visit(child);
        pos = Align4(child.end);
    }
}

PeFileVersion VersionFrom(std::uint32_t ms, std::uint32_t ls) {
    return {static_cast<std::uint16_t>(ms >> 16), static_cast<std::uint16_t>(ms & 0xFFFF),
            static_cast<std::uint16_t>(ls >> 16), static_cast<std::uint16_t>(ls & 0xFFFF)};
}

std::string TextValue(const std::uint8_t* data, const Block& b) {
    // The stated length is not trusted: the value runs to the end of its block at most.
    const std::size_t units = (b.end - b.valueStart) / 2;
    const std::size_t stated = b.type == 1 ? b.valueLength : b.valueLength / 2;
    return Utf16ToUtf8(data + b.valueStart, std::min(units, stated));
}

// Random access to the bytes of an image, in memory or on disk.
using ReadAt = std::function<bool(std::uint64_t offset, std::size_t count, std::uint8_t* out)>;

struct PeSection {
    std::uint32_t virtualAddress, rawSize, rawOffset;
};

class PeImage {
public:
    explicit PeImage(ReadAt read) : FRead(std::move(read)) {}

    std::optional<std::vector<std::uint8_t>> VersionResource() {
        std::uint32_t resourceRva = 0;
        if (!ReadHeaders(resourceRva)) return std::nullopt;
        FResourceRva = resourceRva;
        std::uint32_t dir = 0;
        if (!FindEntry(0, [](std::uint32_t name, bool isDir) { return isDir && name == kRtVersion; }, dir))
            return std::nullopt;
        // The resource named 1 (VS_VERSION_INFO) when present, else the first one.
        std::uint32_t nameDir = 0;
        if (!FindEntry(dir, [](std::uint32_t name, bool isDir) { return isDir && name == 1; }, nameDir) &&
            !FindEntry(dir, [](std::uint32_t, bool isDir) { return isDir; }, nameDir))
            return std::nullopt;
        // Of several languages, the one the system picks for an English user: neutral,
        // then US English, then English, else the first.
        std::uint32_t dataEntry = 0;
        bool found = false;
        for (const std::uint32_t language : {0x0000u, 0x0409u, 0x0009u})
            if (!found)
                found = FindEntry(nameDir, [language](std::uint32_t id, bool isDir) { return !isDir && id == language; },
                                  dataEntry);
        if (!found && !FindEntry(nameDir, [](std::uint32_t, bool isDir) { return !isDir; }, dataEntry))
            return std::nullopt;
        std::uint8_t entry[8];
        if (!ReadRva(static_cast<std::uint64_t>(FResourceRva) + dataEntry, sizeof entry, entry)) return std::nullopt;
        const std::uint32_t dataRva = Get32(entry);
        const std::size_t size = std::min<std::size_t>(Get32(entry + 4), kMaxVersionBlock);
        std::vector<std::uint8_t> block(size);
        if (size == 0 || !ReadRva(dataRva, size, block.data())) return std::nullopt;
        return block;
    }

private:
    bool ReadHeaders(std::uint32_t& resourceRva) {
        std::uint8_t dos[64];
        if (!FRead(0, sizeof dos, dos) || dos[0] != 'M' || dos[1] != 'Z') return false;
        const std::uint64_t pe = Get32(dos + 0x3C);
        std::uint8_t coff[24];
        if (!FRead(pe, sizeof coff, coff) || std::memcmp(coff, "PE\0\0", 4) != 0) return false;
        const std::uint16_t sections = Get16(coff + 6);
        const std::uint16_t optionalSize = Get16(coff + 20);
        std::vector<std::uint8_t> opt(optionalSize);
        if (optionalSize < 2 || !FRead(pe + 24, optionalSize, opt.data())) return false;
        std::size_t countAt = 0;
        switch (Get16(opt.data())) {
            case 0x10B: countAt = 92; break;   // PE32
            case 0x20B: countAt = 108; break;  // PE32+
            default: return false;
        }
        const std::size_t resourceAt = countAt + 4 + 2 * 8;  // data directory 2
        if (optionalSize < resourceAt + 8 || Get32(opt.data() + countAt) < 3) return false;
        resourceRva = Get32(opt.data() + resourceAt);
        if (resourceRva == 0 || sections == 0) return false;
        std::vector<std::uint8_t> table(std::size_t{sections} * 40);
        if (!FRead(pe + 24 + optionalSize, table.size(), table.data())) return false;
        for (std::size_t i = 0; i < sections; ++i) {
            const std::uint8_t* s = table.data() + i * 40;
            FSections.push_back({Get32(s + 12), Get32(s + 16), Get32(s + 20)});
        }
        return true;
    }

    // Reads `count` bytes at a relative virtual address; they must lie in one section's raw data.
    bool ReadRva(std::uint64_t rva, std::size_t count, std::uint8_t* out) {
        for (const PeSection& s : FSections) {
            if (rva < s.virtualAddress) continue;
            const std::uint64_t offset = rva - s.virtualAddress;
            if (offset + count > s.rawSize) continue;
            return FRead(std::uint64_t{s.rawOffset} + offset, count, out);
        }
        return false;
    }

    // Looks through the resource directory at `dirOffset` for an entry that `match`es
    // (its name or ID, whether it is a sub-directory) and gives the offset it points to.
    // The walk goes down a fixed three levels, so a looping tree cannot trap it.
    template <typename Match>
    bool FindEntry(std::uint32_t dirOffset, Match match, std::uint32_t& target) {
        std::uint8_t head[16];
        if (!ReadRva(std::uint64_t{FResourceRva} + dirOffset, sizeof head, head)) return false;
        const std::size_t entries = std::size_t{Get16(head + 12)} + Get16(head + 14);
        std::vector<std::uint8_t> table(entries * 8);
        if (entries == 0 || !ReadRva(std::uint64_t{FResourceRva} + dirOffset + 16, table.size(), table.data()))
            return false;
        for (std::size_t i = 0; i < entries; ++i) {
            const std::uint32_t name = Get32(table.data() + i * 8);
            const std::uint32_t data = Get32(table.data() + i * 8 + 4);
            const bool isDir = (data & 0x80000000u) != 0;
            // Named entries (high bit set) never match an ID.
            const std::uint32_t id = (name & 0x80000000u) ? 0xFFFFFFFFu : name;
            const std::uint32_t offset = data & 0x7FFFFFFFu;
            if (match(id, isDir)) {
                target = offset;
                return true;
            }
        }
        return false;
    }

    ReadAt FRead;
    std::vector<PeSection> FSections;
    std::uint32_t FResourceRva = 0;
};

// A PE file's version resource, or the version section of the program's own ELF build.
std::optional<PeVersionInfo> ParseImage(ReadAt read) {
    PeImage image(read);
    auto block = image.VersionResource();
    if (!block) block = ReadElfSection(read, ".qvversion", kMaxVersionBlock);
    if (!block) return std::nullopt;
    return ParseVersionBlock(block->data(), block->size());
}

}  // namespace

std::string PeTranslation::Key() const {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%.4x%.4x", language, codePage);
    return buf;
}

std::optional<std::string> PeVersionInfo::StringValue(const std::string& tableKey, const std::string& name) const {
    for (const auto& table : stringTables) {
        if (!EqualNoCase(table.key, tableKey)) continue;
        for (const auto& [k, v] : table.values)
            if (EqualNoCase(k, name)) return v;
    }
    return std::nullopt;
}

std::optional<PeVersionInfo> ParseVersionBlock(const std::uint8_t* data, std::size_t size) {
    Block root;
    if (!data || !ReadBlock(data, 0, std::min(size, kMaxVersionBlock), root) || root.key != "VS_VERSION_INFO")
        return std::nullopt;
    PeVersionInfo info;
    if (root.valueEnd - root.valueStart >= 24) {
        const std::uint8_t* fixed = data + root.valueStart;
        if (Get32(fixed) == kFixedInfoSignature) {
            info.fileVersion = VersionFrom(Get32(fixed + 8), Get32(fixed + 12));
            info.productVersion = VersionFrom(Get32(fixed + 16), Get32(fixed + 20));
        }
    }
    ForEachChild(data, root, [&](const Block& section) {
        if (section.key == "StringFileInfo") {
            ForEachChild(data, section, [&](const Block& table) {
                PeStringTable t{table.key, {}};
                ForEachChild(data, table, [&](const Block& entry) { t.values.emplace_back(entry.key, TextValue(data, entry)); });
                info.stringTables.push_back(std::move(t));
            });
        } else if (section.key == "VarFileInfo") {
            ForEachChild(data, section, [&](const Block& var) {
                if (var.key != "Translation") return;
                for (std::size_t p = var.valueStart; p + 4 <= var.valueEnd; p += 4)
                    info.translations.push_back({Get16(data + p), Get16(data + p + 2)});
            });
        }
    });
    return info;
}

std::optional<PeVersionInfo> ParsePeVersionInfo(const std::uint8_t* data, std::size_t size) {
    if (!data) return std::nullopt;
    return ParseImage([data, size](std::uint64_t offset, std::size_t count, std::uint8_t* out) {
        if (offset > size || count > size - offset) return false;
        std::memcpy(out, data + offset, count);
        return true;
    });
}

std::optional<PeVersionInfo> ReadPeVersionInfo(const std::string& path) {
    std::ifstream in(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const auto end = in.tellg();
    if (end <= 0) return std::nullopt;
    const auto size = static_cast<std::uint64_t>(end);
    return ParseImage([&in, size](std::uint64_t offset, std::size_t count, std::uint8_t* out) {
        if (offset > size || count > size - offset) return false;
        in.clear();
        in.seekg(static_cast<std::streamoff>(offset));
        return static_cast<bool>(in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count)));
    });
}

std::optional<PeFileVersion> ReadPeFileVersion(const std::string& path) {
    const auto info = ReadPeVersionInfo(path);
    return info ? info->fileVersion : std::nullopt;
}

std::optional<std::string> ReadPeString(const std::string& path, const PeTranslation& translation,
                                        const std::string& name) {
    const auto info = ReadPeVersionInfo(path);
    return info ? info->StringValue(translation.Key(), name) : std::nullopt;
}

}  // namespace platform
