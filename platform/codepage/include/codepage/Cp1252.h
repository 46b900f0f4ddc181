#pragma once
// Windows code page 1252, the ANSI code page of a Western-European Windows.
// Every narrow text of the system is in it; wide text is UTF-16/UCS code points.
#include <string>
#include <string_view>

namespace cp1252 {

// The Unicode code point of one code-page byte. The five bytes that the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to themselves, as
// MultiByteToWideChar does for them.
wchar_t ToWide(unsigned char byte);

// The code-page byte of a code point, or '?' when the code page has none
// (the default character that WideCharToMultiByte substitutes).
unsigned char FromWide(wchar_t ch);

// Narrow code-page text as UTF-8, for terminals and transcripts.
std::string ToUtf8(std::string_view narrow);

// The code point of the UTF-8 sequence at text[pos], advancing pos past it;
// -1 for a sequence that is not well formed: pos moves one byte on when the
// lead byte or its continuation is wrong, past the sequence when it is
// complete but names no character (overlong, surrogate, beyond U+10FFFF).
long DecodeUtf8(std::string_view text, std::size_t& pos);

// UTF-8 text as code-page text, refusing what the code page cannot hold.
// On failure `bad` is the code point that has no place in the code page, or
// -1 where the text is not well-formed UTF-8, and `narrow` holds what came
// before it.
bool FromUtf8(std::string_view utf8, std::string& narrow, long& bad);

}  // namespace cp1252
