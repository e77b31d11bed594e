// How paths cross wxWidgets on their way to and from the system's file dialogs.
#pragma once

#include <string>

namespace platform_internal {

// wx can only hand UTF-8 names to the dialog: a folder whose name is not UTF-8 opens as its
// deepest folder that is ("" when none is).
std::string DialogStartFolder(const std::string& nativeFolder);

// The extension a save dialog gives a name typed without one: that of the first pattern of the
// wildcard's filter number index when the pattern is "*." and a plain extension ("*.txt" gives
// "txt"); "" for "*", a pattern with wildcards, or no such filter.
inline std::string FilterExtension(const std::string& wildcard, int index) {
  if (index < 0) return "";
  size_t at = 0;
  for (int bar = 0; bar < 2 * index + 1; ++bar) {
    at = wildcard.find('|', at);
    if (at == std::string::npos) return "";
    ++at;
  }
  const std::string first = wildcard.substr(at, wildcard.find_first_of(";|", at) - at);
  if (first.size() < 3 || first.compare(0, 2, "*.") != 0) return "";
  const std::string extension = first.substr(2);
  return extension.find_first_of("*?[].") == std::string::npos ? extension : "";
}

// A typed name (its last part after any "/") with "." and the extension added when it has none
// of its own, as other systems' save dialogs do; a dot that starts the name (".liste") is no
// extension. An empty name or extension adds nothing.
inline std::string WithExtension(const std::string& name, const std::string& extension) {
  const size_t slash = name.find_last_of('/');
  const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
  if (last.empty() || extension.empty() || last.find('.', 1) != std::string::npos) return name;
  return name + "." + extension;
}

}  // namespace platform_internal
