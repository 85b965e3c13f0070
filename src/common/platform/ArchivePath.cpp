#include "common/platform/ArchivePath.h"

#include <algorithm>

namespace platform {

namespace {

// The non-empty parts between separators; nullopt for a path that starts at
// a root or names a drive or a stream (a ':' anywhere).
std::optional<std::vector<std::string>> RelativeParts(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.starts_with('/') || path.find(':') != std::string::npos) return std::nullopt;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace

std::optional<std::vector<std::string>> ArchiveEntryParts(const std::string& name) {
    auto parts = RelativeParts(name);
    if (!parts) return std::nullopt;
    std::vector<std::string> kept;
    for (auto& p : *parts) {
        if (p == ".") continue;
        // "..", and names of dots and spaces alone ("...", ".. "), which Windows
        // trims to nothing or to ".." on the way to the disk.
        if (p.find_first_not_of(". ") == std::string::npos) return std::nullopt;
        kept.push_back(std::move(p));
    }
    if (kept.empty()) return std::nullopt;
    return kept;
}

bool ArchiveLinkStaysInside(const std::vector<std::string>& parts, const std::string& destination) {
    const auto steps = RelativeParts(destination);
    if (!steps) return false;
    // Folders between the target and the link.
    long depth = static_cast<long>(parts.size()) - 1;
    for (const auto& p : *steps) {
        if (p == "..") {
            if (--depth < 0) return false;
        } else if (p.find_first_not_of(". ") == std::string::npos) {
            if (p != ".") return false;  // "...", ".. ": see ArchiveEntryParts
        } else {
            ++depth;
        }
    }
    return true;
}

}  // namespace platform
