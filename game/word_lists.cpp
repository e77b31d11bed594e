#include "game/word_lists.h"

#include "game/input_dispatch.h"
#include "game/item_chooser.h"
#include "game/letter_panel.h"
#include "platform/platform.h"

// TODO(word lists): the dialogs, the list window and the export file are still to be written.
// Until then each behaves as if its dialog or window had been cancelled.

void LoadWordList()
{
    ClearMouseState();
    // A cancelled dialog keeps a list loaded before; with none there is still no list.
    if (WordListLoaded != 1) {
        WordListLoaded = 0;
        SourceWordList = 0;
    }
    DrawLetterPanel();
}

void EditWordListWindow(int create)
{
    // A closed window changes nothing.
}

void ExportLogatomes()
{
    // A cancelled save dialog writes nothing, starts nothing, and drops a series start asked for
    // in the same pass.
    StartRequest = 0;
}
