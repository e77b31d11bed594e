// How paths cross wxWidgets on their way to and from the system's file dialogs.
#pragma once

#include <string>

namespace platform_internal {

// wx can only hand UTF-8 names to the dialog: a folder whose name is not UTF-8 opens as its
// deepest folder that is ("" when none is).
std::string DialogStartFolder(const std::string& nativeFolder);

}  // namespace platform_internal
