#include "game/lists/word_lists.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "game/lists/list_file.h"
#include "game/lists/list_text.h"
#include "game/lists/text_window.h"
#include "game/panel/letter_panel.h"
#include "game/series/input_dispatch.h"
#include "game/series/item_chooser.h"
#include "game/settings.h"
#include "phonics/logatome_generator.h"
#include "phonics/phonics_state.h"
#include "platform/platform.h"

namespace {

const std::u16string FileFilter = u"Fichiers textes:txt;Tous les fichiers:*";
const std::u16string OpenTitle = u"Sélectionner un fichier texte à ouvrir";
const std::u16string SaveTitle = u"Sauver le fichier texte sous";
const std::u16string SaveLabel = u"Enregistrer dans un fichier";
const std::u16string UseLabel = u"Utiliser dans le jeu";
const std::u16string CancelLabel = u"Annuler les modifications";

// A list with no entry is no list: the chooser never draws from it.
void TakeList(WordListStore list) {
  ReplaceWordList(std::move(list));
  const std::uint8_t available = WordCount >= 1 ? 1 : 0;
  WordListLoaded = available;
  SourceWordList = available;
}

// Where the list window's save dialog opens: the lists' folder, as the open dialog does, else the
// Documents folder; never the program's folder, read-only once installed.
std::u16string ListSaveStart() {
  const std::u16string lists = GetDocumentsFolder() + u"\\Quenzari\\listes\\";
  if (GetPathKind(lists) == 2) return lists;
  const std::u16string documents = GetDocumentsFolder() + u"\\";
  return GetPathKind(documents) == 2 ? documents : u"";
}

void ShowSaveFailure(const std::u16string& what, const SaveFailure& failure) {
  ShowErrorMessage(u"Enregistrement impossible",
                   what + u" dans « " + failure.file + u" » : " + failure.reason + u".");
}

// The list as its file holds it: each entry, then one empty line. False, once the user was told,
// when the file could not be written.
bool SaveWordList(const std::u16string& path, const WordListStore& list) {
  std::vector<std::u16string_view> lines;
  lines.reserve(static_cast<size_t>(list.Count()) + 1);
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
  lines.push_back(u"");
  SaveFailure failure;
  if (WriteListFile(path, lines, &failure)) return true;
  ShowSaveFailure(u"La liste n'a pas pu être enregistrée", failure);
  return false;
}

}  // namespace

void LoadWordList() {
  ClearMouseState();
  const bool hadList = WordListLoaded == 1;
  // Without the lists' folder, the Documents folder: never the program's, read-only once installed.
  if (!ChangeWorkingDir(GetDocumentsFolder() + u"\\Quenzari\\listes\\"))
    ChangeWorkingDir(GetDocumentsFolder() + u"\\");
  const std::u16string path = AskForFilePath(OpenTitle, FileFilter, 0, u"");
  int readable = 0;
  ListTextCut cut;
  // Read only as far as the list can use: the lines past its last entry change nothing.
  if (!path.empty())
    readable = ReadTextFilePieces(path, [&cut](std::u16string_view piece) {
      CutListPiece(cut, piece);
      return !ListCutFull(cut);
    });
  if (readable && cut.tookAny) {
    NextListIndex = 0;
    TakeList(EndListCut(cut));
  } else if (!hadList) {
    // Cancelled, unreadable or empty: a list loaded before stays as it was.
    WordListLoaded = 0;
    SourceWordList = 0;
  }
  ChangeWorkingDir(GetProgramFolder());
  DrawLetterPanel();
}

void EditWordListWindow(int create) {
  const TextWindow w = OpenTextWindow(u"Créer / modifier une liste de mots / phrases... : ",
                                      create == 1 ? std::u16string() : ListAreaText(WordList));
  const int rowY = w.innerHeight - 40;
  // Made from right to left: the keyboard's tab order.
  Gadget* cancel = CreateButtonGadget(CancelLabel, 480, rowY, 160, 30, w.window, 4);
  Gadget* use = CreateButtonGadget(UseLabel, 320, rowY, 160, 30, w.window, 4);
  Gadget* save = CreateButtonGadget(SaveLabel, 160, rowY, 160, 30, w.window, 4);

  for (;;) {
    WaitForEvent();
    Gadget* focused = GetFocusedGadget();
    if (focused != w.window && focused != w.area && focused != cancel && focused != use &&
        focused != save && focused != w.band)
      FocusGadget(w.area);
    if (CurrentEventId() == GadgetEvent::WindowClose) break;
    if (CurrentEventId() != GadgetEvent::GadgetAction) continue;
    Gadget* source = CurrentEventSource();
    if (source == cancel) break;
    if (source == use) {
      std::u16string text = GetTextAreaText(w.area, 0, -1, 1);
      if (text != u"" && text != u" ") TakeList(CutListText(std::move(text)));
      break;
    }
    if (source == save) {
      // Even an empty area empties the list, and a cancelled dialog still takes it. A list that
      // could not be written changes nothing and stays in the window, to be saved elsewhere, used
      // or given up: it is taken only once the window closes on it.
      WordListStore typed = CutListText(GetTextAreaText(w.area, 0, -1, 1));
      const std::u16string path =
          TxtInPlaceOfDotZero(AskForFilePath(SaveTitle, FileFilter, 1, ListSaveStart()));
      if (!path.empty() && !SaveWordList(path, typed)) continue;
      TakeList(std::move(typed));
      break;
    }
  }
  FreeGadget(w.window);
}

void ExportLogatomes() {
  const std::u16string path = TxtInPlaceOfDotZero(AskForFilePath(
      SaveTitle, FileFilter, 1, GetDocumentsFolder() + u"\\Quenzari\\utilisateur\\logatomes.txt"));
  if (!path.empty()) {
    // The series in progress keeps its own no-repeat history and item.
    std::vector<std::u16string> keptHistory = std::move(LogatomeHistory);
    const int keptCount = LogatomeHistoryCount;
    std::u16string keptItem = std::move(CurrentItem);
    LogatomeHistory.assign(static_cast<size_t>(std::max(ItemsPerSeries, 0)) + 1, std::u16string());
    LogatomeHistoryCount = 0;

    std::vector<std::u16string> words;
    words.reserve(static_cast<size_t>(std::max(ItemsPerSeries, 0)));
    for (int i = 0; i < ItemsPerSeries; ++i) {
      CurrentItem.clear();
      GenerateLogatome();
      AppendToLogatomeHistory();
      words.push_back(CurrentItem);
    }
    SaveFailure failure;
    if (WriteListFile(path, std::vector<std::u16string_view>(words.begin(), words.end()),
                      &failure)) {
      // The list editor opens the file; the game does not wait for it. The file goes as an
      // argument of its own: put in quotes on a command line, a name holding a quote would be
      // regrouped.
      StartChildProcessWithFile(ListEditorCommand, path);
    } else {
      // Opened, an old file or none at all would pass for the export.
      ShowSaveFailure(u"Les logatomes n'ont pas pu être enregistrés", failure);
    }

    LogatomeHistory = std::move(keptHistory);
    LogatomeHistoryCount = keptCount;
    CurrentItem = std::move(keptItem);
  }
  // A series start asked for in the same input pass is dropped.
  StartRequest = 0;
}
