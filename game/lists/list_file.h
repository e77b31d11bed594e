// Writing a word list or the pseudo-word export to a file that reads back with the same lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

// Writes each line followed by CR LF. One byte per character (Latin-1) when every character fits
// one byte; otherwise UTF-8 after its byte-order mark, which LoadTextFile tells apart. The file
// holds either its old content or all of the new one (SaveFileWhole); a link is written through.
// 1 on success; else 0, and failure (when given) says why.
int WriteListFile(const std::u16string& path, const std::vector<std::u16string_view>& lines,
                  SaveFailure* failure = nullptr);

// A path chosen with the extension ".0" gets ".txt" in its place; any other path is unchanged.
std::u16string TxtInPlaceOfDotZero(const std::u16string& path);
