#pragma once
// windows-1252, the 8-bit code page of every machine we ship to, as a table
// of our own: the same bytes on every system, whatever its locale.
namespace platform {

// The character of `byte`. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) come out as the controls of the same number.
char16_t Cp1252ToUtf16(unsigned char byte);
// The byte of `c`; '?' for a character the code page lacks.
char Cp1252FromUtf16(char16_t c);

}  // namespace platform
