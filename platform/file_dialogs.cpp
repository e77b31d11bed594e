// The system's open and save dialogs (shown by the native back end), and their filter text in
// wx's form.
#include <unistd.h>

#include <climits>

#include "platform/dialog_paths.h"
#include "platform/file_filter.h"
#include "platform/internal.h"
#include "platform/native_backend.h"
#include "platform/native_gadget.h"

namespace platform_internal {

namespace {

std::vector<std::u16string> Split(const std::u16string& text, char16_t separator) {
  std::vector<std::u16string> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    parts.push_back(
        text.substr(start, at == std::u16string::npos ? std::u16string::npos : at - start));
    if (at == std::u16string::npos) return parts;
    start = at + 1;
  }
}

// "*.txt" also as "*.[tT][xX][tT]": GTK matches patterns with case, and lists saved on other
// systems are often MAJ.TXT or liste.Txt. The plain pattern stays first, since wx takes the
// first one for the extension it gives a typed name.
std::u16string ExtensionPatterns(const std::u16string& ext) {
  std::u16string plain = u"*." + ext, caseless = u"*.";
  for (char16_t c : ext) {
    const char16_t upper = c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
    const char16_t lower = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    if (upper == lower)
      caseless += c;
    else
      caseless += std::u16string(u"[") + lower + upper + u"]";
  }
  return caseless == plain ? plain : plain + u";" + caseless;
}

}  // namespace

std::u16string FileFilterToWildcard(const std::u16string& filter) {
  std::u16string wildcard;
  for (const std::u16string& pair : Split(filter, u';')) {
    size_t colon = pair.find(u':');
    if (colon == std::u16string::npos) continue;
    std::u16string label = pair.substr(0, colon);
    std::u16string patterns, shown;
    bool everything = false, program = false;
    for (const std::u16string& ext : Split(pair.substr(colon + 1), u',')) {
      if (ext.empty()) continue;
      if (ext == u"*")
        everything = true;
      else if (ext == u"exe")
        program = true;  // programs on this system have no extension
      else {
        shown += (shown.empty() ? u"" : u";") + (u"*." + ext);
        patterns += (patterns.empty() ? u"" : u";") + ExtensionPatterns(ext);
      }
    }
    if (everything) {
      patterns = u"*";
      shown = u"*.*";
    } else if (program) {
      patterns = u"*";
      shown.clear();  // "*.exe" would be false here; the label alone says what to pick
    } else if (shown.empty()) {
      continue;
    }
    if (!wildcard.empty()) wildcard += u"|";
    wildcard += (shown.empty() ? label : label + u" (" + shown + u")") + u"|" + patterns;
  }
  return wildcard;
}

namespace {

bool IsUtf8(const std::string& bytes) { return ToUtf8(FromUtf8(bytes)) == bytes; }

}  // namespace

std::string DialogStartFolder(const std::string& nativeFolder) {
  std::string folder = nativeFolder;
  while (!folder.empty() && !IsUtf8(folder)) {
    size_t slash = folder.find_last_of('/');
    folder = slash == std::string::npos ? "" : slash == 0 ? "/" : folder.substr(0, slash);
  }
  return folder;
}

}  // namespace platform_internal

using namespace platform_internal;

std::u16string AskForFilePath(const std::u16string& title, const std::u16string& filter, int save,
                              const std::u16string& initial) {
  if (TestModeOn()) return native_test::AskForFilePath(title, filter, save, initial);
  const NativeBackend* native = LoadNativeBackend();
  if (!native) return u"";

  std::string path = ToNativePath(initial);
  size_t slash = path.find_last_of('/');
  std::string startFolder =
      slash == std::string::npos ? "" : path.substr(0, slash == 0 ? 1 : slash);
  std::string startName = slash == std::string::npos ? path : path.substr(slash + 1);
  // With no folder GTK would open on its recent files; the callers mean the current folder.
  if (startFolder.empty()) {
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd)) startFolder = cwd;
  }
  if (!IsUtf8(startName)) startName.clear();
  FileDialogRequest request;
  request.title = ToUtf8(title);
  request.folder = DialogStartFolder(startFolder);
  request.name = startName;
  request.wildcard = ToUtf8(FileFilterToWildcard(filter));
  request.save = save != 0;
  std::string answer;
  if (!native->askForFilePath(request, answer)) return u"";
  std::u16string chosen;
  if (!answer.empty()) chosen = PathFromNative(answer);
  NativeWindowEnded();
  ShowWindowWhole();
  return chosen;
}
