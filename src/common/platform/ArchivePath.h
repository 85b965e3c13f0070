#pragma once
// Where the entries of an archive may land. Plain C++ on UTF-8 names, so the
// rules are the same, and tested, on every system. Both separators count, as
// on Windows: a name made there with backslashes means the same folders here.
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The entry's path as folder components below the target folder ("." parts
// dropped), or nullopt when it could land elsewhere: an absolute or UNC
// path, a drive letter, an alternate data stream, a ".." part (or one of
// dots and spaces alone, which Windows may take for it), no name at all.
std::optional<std::vector<std::string>> ArchiveEntryParts(const std::string& name);

// Whether a link entry at `parts` (as ArchiveEntryParts gave them) whose
// destination is `destination` points at a place inside the target folder.
bool ArchiveLinkStaysInside(const std::vector<std::string>& parts, const std::string& destination);

}  // namespace platform
