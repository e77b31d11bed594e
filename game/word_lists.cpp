#include "game/word_lists.h"

// To be filled by the word-list work.
void LoadWordList() {}
void EditWordListWindow(int) {}
void ExportLogatomes() {}
