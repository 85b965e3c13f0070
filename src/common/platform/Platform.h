#pragma once
// Operating-system services behind one interface, with a POSIX and a Win32
// backend. No Qt here: the Win32 backend must build with mingw-w64 alone.
// Paths and texts are UTF-8.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Full path of the running executable; empty when the system reports none.
std::string ExecutablePath();

// Milliseconds since the system started, wrapping at 32 bits.
std::uint32_t TickCount();

// Creates the system-wide instance guard named `name` and keeps it for the
// life of the process. Returns true when another holder already had it (or
// the guard could not be created).
bool AcquireInstanceGuard(const std::string& name);

// Bytes available to the user on the volume holding `path`.
std::optional<std::uint64_t> FreeDiskSpace(const std::string& path);

// The system's message for its last error code, as the system words it.
std::string LastErrorMessage();

}  // namespace platform
