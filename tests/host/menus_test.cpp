#include "Menus.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "toolkit/ProToolkit.h"

namespace {

TEST(MenuFile, NamesItsMenuAndListsButtons) {
  host::MenuFile file;
  std::string error;
  ASSERT_TRUE(host::ParseMenuFile("p.mnu", "# c\n  menu part \n\nbutton QUORVEL\nbutton\tOTHER\n", file, error)) << error;
  EXPECT_EQ(file.menu, "part");
  EXPECT_EQ(file.buttons, (std::vector<std::string>{"QUORVEL", "OTHER"}));
}

TEST(MenuFile, RefusesBrokenFiles) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "p.mnu:1: the file names no menu"},
      {"button QUORVEL\n", "p.mnu:1: the file must name its menu first"},
      {"menu part\nbutton\n", "p.mnu:2: 'button' needs one name"},
      {"menu part\nbutton TWO WORDS\n", "p.mnu:2: 'button' needs one name"},
      {"menu part\nlabel X\n", "p.mnu:2: unknown line"},
  };
  for (const auto& [text, expected] : cases) {
    host::MenuFile file;
    std::string error;
    EXPECT_FALSE(host::ParseMenuFile("p.mnu", text, file, error)) << text;
    EXPECT_EQ(error, expected);
  }
}

// A menu file that opens but cannot be read, as a folder of that name, is
// refused with the reason, not read as an empty file.
TEST(MenuFolder, AMenuFileThatCannotBeReadIsRefusedWithTheReason) {
  TempDir dir;
  dir.MakeDir("part.mnu");
  host::Menus menus(dir.path());
  int id = 0;
  std::string error;
  EXPECT_EQ(menus.Register("part", "part.mnu", id, error), PRO_TK_GENERAL_ERROR);
  EXPECT_EQ(error, "cannot read menu file '" + dir.Host("part.mnu") + "': Is a directory");
  EXPECT_FALSE(menus.Provides("part", "QUORVEL"));
}

// The installed menu files give the three menus the button QUORVEL.
TEST(InstalledMenus, AddQuorvelToThePartAssemblyAndDrawingMenus) {
  host::Menus menus(MENU_FOLDER);
  for (const std::string menu : {"part", "assembly", "drawing"}) {
    int id = 0;
    std::string error;
    EXPECT_EQ(menus.Register(menu, menu + ".mnu", id, error), PRO_TK_NO_ERROR) << error;
    EXPECT_EQ(menus.Register(menu, menu + ".aux", id, error), PRO_TK_NO_ERROR) << error;
    EXPECT_TRUE(menus.Provides(menu, "QUORVEL")) << menu;
    EXPECT_EQ(menus.SetAction(menu, "QUORVEL", 5), PRO_TK_NO_ERROR);
    EXPECT_EQ(menus.ActionOf(menu, "QUORVEL"), 5);
  }
}

}  // namespace
