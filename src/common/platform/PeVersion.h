#pragma once
// Portable reader of the version resource of a PE executable (.exe, .dll):
// PE/COFF headers, section table, resource tree, RT_VERSION block.
// Plain C++ with no system calls beyond reading the file, so that both
// backends, the tools and the tests can use it. Input is untrusted: every
// offset is checked and every loop bounded; bad input gives "nothing".
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Major, minor, release, build of the fixed version block (file version).
using PeFileVersion = std::array<std::uint16_t, 4>;

// One entry of \VarFileInfo\Translation: a language and a code page.
struct PeTranslation {
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;
    // "%.4x%.4x": the name of the matching string table (e.g. "041004e4").
    std::string Key() const;
};

struct PeStringTable {
    std::string key;  // as stored, e.g. "041004E4"
    std::vector<std::pair<std::string, std::string>> values;  // name -> value, UTF-8
};

// Everything a version resource holds, as far as it could be read.
struct PeVersionInfo {
    std::optional<PeFileVersion> fileVersion;
    std::optional<PeFileVersion> productVersion;
    std::vector<PeTranslation> translations;
    std::vector<PeStringTable> stringTables;

    // The value `name` of the string table `tableKey` (both compared without
    // regard to case, as the system does); nullopt when missing.
    std::optional<std::string> StringValue(const std::string& tableKey, const std::string& name) const;
};

// Reads the version resource of the file at `path` (UTF-8). nullopt when the
// file cannot be read, is no PE image or has no version resource.
std::optional<PeVersionInfo> ReadPeVersionInfo(const std::string& path);

// The same on an image already in memory.
std::optional<PeVersionInfo> ParsePeVersionInfo(const std::uint8_t* data, std::size_t size);

// Parses a bare VS_VERSIONINFO block (what the resource entry holds).
std::optional<PeVersionInfo> ParseVersionBlock(const std::uint8_t* data, std::size_t size);

// Shortcuts over ReadPeVersionInfo.
std::optional<PeFileVersion> ReadPeFileVersion(const std::string& path);
std::optional<std::string> ReadPeString(const std::string& path, const PeTranslation& translation,
                                        const std::string& name);

}  // namespace platform
