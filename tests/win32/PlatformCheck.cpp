// Calls every function of the platform layer's Win32 backend and prints what
// it answers. Built by scripts/build-windows.sh, so that a function missing
// from the backend fails the link; run under Wine it shows the answers.
// Usage: platform-check.exe [PE-FILE]
#include "common/platform/Platform.h"

#include <cstdio>

namespace {

// The label is padded to 22 columns so that the answers line up; the bool and integer forms print
// through the string form.
void Show(const char* what, const std::string& value) { std::printf("%-22s %s\n", what, value.c_str()); }
void Show(const char* what, bool value) { Show(what, std::string(value ? "true" : "false")); }
void Show(const char* what, long long value) { Show(what, std::to_string(value)); }

}  // namespace

int main(int argc, char** argv) {
    using namespace platform;
    const std::string self = ExecutablePath();
    // Without a PE-FILE argument, the version queries read this program itself.
    const std::string pe = argc > 1 ? argv[1] : self;
    Show("ExecutablePath", self);
    Show("TickCount", static_cast<long long>(TickCount()));
    Show("AcquireInstanceGuard", static_cast<long long>(AcquireInstanceGuard("QuorvanePlatformCheck")));
    // value_or(0) prints 0 when the free space cannot be read.
    Show("FreeDiskSpace", static_cast<long long>(FreeDiskSpace("C:\\").value_or(0)));
    const auto version = FileVersion(pe);
    // The four parts are joined with dots, or "-" is printed when FileVersion gives no answer.
    Show("FileVersion", version ? std::to_string((*version)[0]) + "." + std::to_string((*version)[1]) + "." +
                                      std::to_string((*version)[2]) + "." + std::to_string((*version)[3])
                                : std::string("-"));
    const auto translation = FileTranslation(pe);
    // On failure, the message is read before LastErrorCode on the next line, and both are read
    // after FileTranslation.
    Show("FileTranslation", translation ? translation->Key() : "- " + LastErrorMessage());
    Show("LastErrorCode", static_cast<long long>(LastErrorCode()));
    if (translation) Show("FileDescription", FileVersionString(pe, translation->Key(), "FileDescription").value_or("-"));
    // Only the first part of the portable reader's version is printed.
    if (const auto reader = ReadPeFileVersion(pe)) Show("ReadPeFileVersion", std::to_string((*reader)[0]));
    Show("DesktopFolder", DesktopFolder());
    Show("FontsFolder", FontsFolder());
    Show("ProgramsFolder", ProgramsFolder());
    Show("MachineRegistryString",
         MachineRegistryString("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "ProductName").value_or("-"));
    Show("IsWindows64", IsWindows64());
    // An empty machine name and a service name that no service uses show the answer for a missing
    // service.
    Show("ServiceState", static_cast<long long>(ServiceState("", "QuorvaneServizioInesistente")));
    // The copy, the rename, the move back and the removals each work on the file the previous step
    // left, so an early false shows up again in later lines.
    const std::string copy = self + ".copy.exe";
    Show("CopyFileTo", CopyFileTo(self, copy, false));
    Show("IsFileInUse(self)", IsFileInUse(self));
    Show("IsFileInUse(copy)", IsFileInUse(copy));
    const std::string renamed = self + ".renamed.exe";
    Show("RenameFile", RenameFile(copy, renamed));
    Show("MoveReplacing", MoveReplacing(renamed, copy));
    const std::string link = copy + ShortcutExtension();
    // An argument with embedded quotes shows how the shortcut quotes its command line.
    Show("CreateShortcut", CreateShortcut(copy, {"NOISTANZACONTROL", "a \"b\" c"}, "", link));
    // && stops early: the copy is not removed when removing the link fails.
    Show("RemoveFile", RemoveFile(link) && RemoveFile(copy));
    Show("RegisterFont", RegisterFont("QuorvaneCheck.ttf"));
    const SystemProxySettings proxy = SystemProxy();
    Show("SystemProxy", proxy.Http + " " + proxy.Https + " " + proxy.Bypass);
    // Launching only when asked: a check run must not open windows.
    if (argc > 2) {
        // argv[2] is the program to start; its argument holds quotes and a semicolon to test how
        // they are passed.
        Show("Launch", Launch(argv[2], {"NOISTANZACONTROL", "a \"b\" c; d"}, "", false));
        Show("OpenDocument", OpenDocument(pe));
        Show("OpenFolder", OpenFolder("C:\\"));
    }
    return 0;
}
