// How paths cross wxWidgets on their way to and from the system's file dialogs.
#pragma once

#include <string>

namespace platform_internal {

// wx hands the chosen file over as text, decoded as UTF-8 when its bytes are UTF-8 and one
// character per byte when they are not (a folder named in Latin-1). This gives the bytes back.
// Where both readings could be the name, the one that names an existing file (open dialog) or
// an existing folder for it (save dialog) wins, UTF-8 first.
std::string DialogAnswerToNative(const std::u16string& answer, bool save);

// wx can only hand UTF-8 names to the dialog: a folder whose name is not UTF-8 opens as its
// deepest folder that is ("" when none is).
std::string DialogStartFolder(const std::string& nativeFolder);

}  // namespace platform_internal
