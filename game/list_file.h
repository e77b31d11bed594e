// Writing a word list or the pseudo-word export to a file that reads back with the same lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Writes each line followed by CR LF. One byte per character (Latin-1) when every character fits
// one byte; otherwise UTF-8 after its byte-order mark, which LoadTextFile tells apart. The file
// is written beside its place and put there once complete, so a write that fails part-way leaves
// the old file whole; a link is written through. Failures are not reported.
void WriteListFile(const std::u16string& path, const std::vector<std::u16string_view>& lines);

// A path chosen with the extension ".0" gets ".txt" in its place; any other path is unchanged.
std::u16string TxtInPlaceOfDotZero(const std::u16string& path);
