// The text of a word list (a file's, or the list window's) cut into entries, and the entries put
// back into the list window's text.
#pragma once

#include <string>

#include "game/word_list_store.h"

// The entries of a list text, in its order. The characters 3, 10 and 13 end a line; an empty
// line is dropped; a line of exactly one space is no entry, and its space starts the next line;
// the last line needs no line end. Nothing else is trimmed. The text is first composed (NFC), so
// an accent typed as a combining mark stays with its letter. At most WordListMaxCount entries:
// the lines after those are ignored.
WordListStore CutListText(std::u16string text);

// Every entry followed by CR LF.
std::u16string ListAreaText(const WordListStore& list);
