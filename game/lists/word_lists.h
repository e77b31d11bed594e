// Word lists: loading a list from a file, the list window, and the export of pseudo-words.
#pragma once

// Opens the file dialog and replaces the list by the chosen file's entries.
void LoadWordList();
// create 0 shows the current list for modification, 1 starts from an empty area.
void EditWordListWindow(int create);
// Writes ItemsPerSeries fresh pseudo-words to a file and opens it in the list editor program.
void ExportLogatomes();
