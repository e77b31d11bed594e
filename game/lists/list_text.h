// The text of a word list (a file's, or the list window's) cut into entries, and the entries put
// back into the list window's text.
#pragma once

#include <string>
#include <string_view>

#include "game/lists/word_list_store.h"

// The entries of a list text, in its order. The characters 3, 10 and 13 end a line; an empty
// line is dropped; a line of exactly one space is no entry, and its space starts the next line;
// the last line needs no line end. Nothing else is trimmed. The text is first composed (NFC), so
// an accent typed as a combining mark stays with its letter. At most WordListMaxCount entries:
// the lines after those are ignored.
WordListStore CutListText(std::u16string text);

// A list text that comes a piece at a time (a file as it is read), cut as CutListText cuts the
// whole of it: CutListPiece for each piece in order, then EndListCut.
struct ListTextCut {
  WordListStore list;
  std::u16string pending;  // what came after the last line end, not yet composed
  size_t lineStart = 0;    // where the line being cut starts in list.chars
  bool tookAny = false;    // some character came
  bool outOfRoom = false;  // the characters reached what the entry ends can count
};
void CutListPiece(ListTextCut& cut, std::u16string_view piece);
// True once the list holds all it can: nothing that comes later changes it.
bool ListCutFull(const ListTextCut& cut);
// The list, and the cut made empty for another text.
WordListStore EndListCut(ListTextCut& cut);

// Every entry followed by CR LF.
std::u16string ListAreaText(const WordListStore& list);
