#pragma once
// Texts between the interface (UTF-8) and the Win32 API (UTF-16). Win32 backend only.
#include <cstddef>
#include <string>

namespace platform::win32 {

std::wstring Wide(const std::string& s);
std::string Narrow(const wchar_t* w, std::size_t len);

}  // namespace platform::win32
