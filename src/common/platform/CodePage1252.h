#pragma once
// windows-1252, the 8-bit code page of every machine we ship to, as a table
// of our own: the same bytes on every system, whatever its locale.
#include <string>
#include <string_view>

namespace platform {

// One byte for each UTF-16 unit; '?' for a character the code page lacks
// (so "??" for one outside the BMP, as Windows writes it).
std::string Utf16ToCp1252(std::u16string_view text);
// One character for each byte. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) come out as the controls of the same number.
std::u16string Cp1252ToUtf16(std::string_view bytes);

}  // namespace platform
