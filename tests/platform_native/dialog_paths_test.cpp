// The file dialog opens on a folder wx can name: the deepest one whose name is UTF-8.
#include <gtest/gtest.h>

#include "platform/dialog_paths.h"

namespace {

using platform_internal::DialogStartFolder;

TEST(DialogStart, FolderThatIsNotUtf8OpensAtItsDeepestUtf8Folder) {
  EXPECT_EQ(DialogStartFolder("/home/l\xC3\xA9"
                              "a/Documents"),
            "/home/l\xC3\xA9"
            "a/Documents");
  EXPECT_EQ(DialogStartFolder("/home/\xE9l\xE8ve/Documents/Quenzari"), "/home");
  EXPECT_EQ(DialogStartFolder("/\xE9"), "/");
  EXPECT_EQ(DialogStartFolder("\xE9"), "");
}

}  // namespace
