#pragma once
// Operating-system services behind one interface, with a POSIX and a Win32
// backend. No Qt here: the Win32 backend must build with mingw-w64 alone.
// Paths and texts are UTF-8. Functions that fail leave the reason in the
// system's last error (LastErrorCode / LastErrorMessage).
// Names stay clear of the Win32 API's macros (CopyFile, DeleteFile, ReplaceFile...),
// which would silently rename them in the Win32 backend.
#include "common/platform/PeVersion.h"
#include "common/platform/ProxyList.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Full path of the running executable; empty when the system reports none.
std::string ExecutablePath();

// Milliseconds since the system started, wrapping at 32 bits.
std::uint32_t TickCount();

// Creates the system-wide instance guard named `name` and keeps it for the
// life of the process. HeldElsewhere: another holder already had it.
// Unavailable: there is no safe place for the guard (`why` says what is wrong).
enum class InstanceGuard { Acquired, HeldElsewhere, Unavailable };
InstanceGuard AcquireInstanceGuard(const std::string& name, std::string* why = nullptr);

// Bytes available to the user on the volume holding `path`.
std::optional<std::uint64_t> FreeDiskSpace(const std::string& path);

// The system's last error code and its message, as the system words it.
int LastErrorCode();
std::string LastErrorMessage();

// --- Version resource of an executable ---------------------------------

// The file version of the fixed version block; nullopt on any failure.
std::optional<PeFileVersion> FileVersion(const std::string& path);
// The first entry of \VarFileInfo\Translation; nullopt when the file has no
// version resource or no translation table.
std::optional<PeTranslation> FileTranslation(const std::string& path);
// The value \StringFileInfo\<tableKey>\<name>; nullopt when missing.
std::optional<std::string> FileVersionString(const std::string& path, const std::string& tableKey,
                                             const std::string& name);

// --- Launching (argument lists, never a command line for a shell) --------

// Starts `program` with `args` in `workDir` (empty: the current folder) and
// returns at once. A file that is not a program is opened as a document.
// False when nothing could be started.
bool Launch(const std::string& program, const std::vector<std::string>& args, const std::string& workDir,
            bool asAdmin);
// Opens a document or a web address in the user's application for it.
bool OpenDocument(const std::string& target);
// Shows a folder in a file-manager window.
bool OpenFolder(const std::string& folder);

// --- Folders and system facts --------------------------------------------

// No trailing separator; empty when the system has none.
std::string DesktopFolder();
std::string FontsFolder();
// Windows: ProgramFilesDir of the registry's 32-bit view ("... (x86)" on 64-bit Windows).
std::string ProgramsFolder();
// A text value of a key under the machine's registry root (32-bit view),
// read-only; nullopt when missing or where there is no registry.
std::optional<std::string> MachineRegistryString(const std::string& key, const std::string& value);
// True when a 32-bit program runs on 64-bit Windows.
bool IsWindows64();
// 1 stopped, 2 starting, 3 stopping, 4 running, 5 continuing, 6 pausing,
// 7 paused; 0 when the service (or the machine's service manager) cannot be asked.
int ServiceState(const std::string& machine, const std::string& service);

// --- Files ---------------------------------------------------------------

// Copies `from` to `to`; with `failIfExists` an existing `to` makes it fail.
// `to` is replaced only by a complete copy.
bool CopyFileTo(const std::string& from, const std::string& to, bool failIfExists);
// True when the file cannot be opened for reading and writing or another
// process holds it exclusively (missing, read-only, a running program, locked).
bool IsFileInUse(const std::string& path);
// Renames and links survive a power cut whole: the file's data is flushed to
// disk before it takes the new name, and the folder after it.
// Renames; fails (and replaces nothing) when `to` exists.
bool RenameFile(const std::string& from, const std::string& to);
// Renames, replacing an existing `to` in one step.
bool MoveReplacing(const std::string& from, const std::string& to);
// Replaces the content of `path` (made when missing) with `size` bytes at
// `data`: written beside it, flushed, then moved onto it as above, so that a
// power cut leaves the old content or the new one, whole. An existing file
// keeps its rights.
bool WriteFileReplacing(const std::string& path, const char* data, std::size_t size);
// Makes the file `from` reachable as `aside` (which must not exist) before a
// new file replaces it: a second link where the file system has them, so that
// `from` never goes missing; a rename elsewhere and on Windows, where a
// running program can be renamed but not replaced.
bool KeepAside(const std::string& from, const std::string& aside);
bool RemoveFile(const std::string& path);
// Holds `path` (made when missing) exclusively against other processes until
// ReleaseExclusive or the process's end, a crash included. A handle, or -1
// when another process holds it or the file cannot be opened.
std::intptr_t HoldExclusive(const std::string& path);
void ReleaseExclusive(std::intptr_t handle);
// Takes the pages of a file mapped shared (or read-only) at `address` out of
// the process's resident memory; the file keeps every byte written through
// the mapping, and a later access reads the page back from it.
void ReleaseMappedPages(const void* address, std::size_t length);
// Gives `path` the access rights of `model`: the permission bits on POSIX;
// the read-only, hidden and system attributes on Windows.
bool TakeModeOf(const std::string& path, const std::string& model);

// The extension of a shortcut file: ".lnk" on Windows, ".desktop" elsewhere.
std::string ShortcutExtension();
// Writes a shortcut to `target` with `args` and `workDir` at `linkPath`,
// replacing a file of that name.
bool CreateShortcut(const std::string& target, const std::vector<std::string>& args, const std::string& workDir,
                    const std::string& linkPath);
// Tells the system about the font file `fileName` just copied into FontsFolder().
// False when the registration could not be written (the font stays copied).
bool RegisterFont(const std::string& fileName);

// --- Console ---------------------------------------------------------------

// True when the standard stream `fd` (0 input, 1 output, 2 error) is a terminal or console.
bool IsTerminal(int fd);
// Turns the echo of what is typed at the terminal on standard input off or on.
void EchoInput(bool on);

// --- Network -------------------------------------------------------------

// The proxy of the user's Internet settings (Windows). Empty on POSIX, where
// the environment is the system's setting and libcurl reads it itself.
SystemProxySettings SystemProxy();

}  // namespace platform
