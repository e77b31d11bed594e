// The dialogs' filter text ("label:ext;label:ext") in wxWidgets' wildcard form.
#pragma once

#include <string>

namespace platform_internal {

// "Fichiers textes:txt;Tous les fichiers:*" gives
// "Fichiers textes (*.txt)|*.txt|Tous les fichiers (*.*)|*". Several extensions of one label are
// joined by ",". "exe" also shows every file, since programs here carry no extension. A pair
// without ":" is skipped; a filter that gives no pair is "" (the dialog then shows every file).
std::u16string FileFilterToWildcard(const std::u16string& filter);

}  // namespace platform_internal
