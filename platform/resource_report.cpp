// The one console line that names the resource files a program could not load.
#include <algorithm>
#include <cstdio>

#include "platform/platform.h"

// Names each resource file that failed to load, or its whole top folder, in one line on stderr;
// prints nothing if every load succeeded.
void ReportUnloadedResources(const char* program, const char* who,
                             const std::vector<ResourceLoad>& loads) {
  std::u16string named;
  std::vector<std::u16string> folders;
  for (const ResourceLoad& load : loads) {
    // Text before the first '/'; a file name with no '/' becomes its own folder, since find
    // returns npos and substr takes it all.
    const std::u16string folder = load.file.substr(0, load.file.find(u'/'));
    bool nothingLoaded = true;
    for (const ResourceLoad& other : loads)
      if (other.loaded && other.file.starts_with(folder + u"/")) nothingLoaded = false;
    std::u16string item;
    // A folder with nothing loaded, or whose path kind is not 2, is named once as a whole;
    // otherwise only its failed files are. With sons/a.wav failed and sons/b.wav loaded, only
    // sons/a.wav is named.
    if (nothingLoaded || GetPathKind(folder) != 2) {
      if (std::find(folders.begin(), folders.end(), folder) != folders.end()) continue;
      folders.push_back(folder);
      item = folder + u"/ (the whole folder)";
    } else if (!load.loaded) {
      item = load.file;
    } else {
      continue;
    }
    named += (named.empty() ? u"" : u", ") + item;
  }
  if (named.empty()) return;
  std::fprintf(stderr, "%s: missing or unreadable in %s: %s; %s runs without them\n", program,
               PathToSystemBytes(GetProgramFolder()).c_str(), TextToUtf8(named).c_str(), who);
}
