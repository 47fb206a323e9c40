// DOS names on the host file system: case, separators, the drive, the help
// directory, the case of new files, wildcards, bad names.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/dos_errors.h"
#include "platform/dos_files.h"
#include "scratch_directory.h"

namespace qor {
namespace {

namespace fs = std::filesystem;

// A small tree under two roots, the working directory and the help directory. Its spellings differ
// on purpose: lower, upper and mixed case, a name without an extension, a dot file, and two names
// that differ in case alone. That last pair needs a host file system that keeps case apart.
class DosNames : public ::testing::Test {
 protected:
  // files_ gets both paths before either directory exists; the writes below create them.
  DosNames() : files_(scratch_.Path() / "work", scratch_.Path() / "help") {
    scratch_.Write("work/prog.bas", "");
    scratch_.Write("work/MIXED.Bas", "");
    scratch_.Write("work/UPPER.BAS", "");
    scratch_.Write("work/DUP.TXT", "");
    scratch_.Write("work/dup.txt", "");
    scratch_.Write("work/readme", "");
    scratch_.Write("work/.hidden", "");
    scratch_.Write("work/Sub/Inner.txt", "");
    scratch_.MakeDirectory("work/Sub/Deeper");
    scratch_.Write("help/QOR00018.COM", "");
  }

  // The host path relative to the scratch directory, or the error number.
  std::string Resolved(std::string_view dos_name) const {
    fs::path host;
    const int error = files_.Resolve(dos_name, host);
    // Errors and paths share one string, so a table row can expect either in the same column.
    if (error != 0) return "error " + std::to_string(error);
    return host.lexically_relative(scratch_.Path()).string();
  }

  // The scratch directory as an absolute DOS name, "C:\tmp\...".
  std::string DosRoot() const {
    // A scratch path /tmp/x becomes C:\tmp\x. The drive takes two characters, which is why a
    // caller drops it with substr(2).
    std::string name = "C:" + scratch_.Path().string();
    std::replace(name.begin(), name.end(), '/', '\\');
    return name;
  }

  // Declared before files_, whose initializer calls scratch_.Path(): members are built in the
  // order of their declaration.
  testing::ScratchDirectory scratch_;
  DosFiles files_;
};

TEST_F(DosNames, ResolveTable) {
  // One character over the longest name accepted, which the row of 255 'B's shows. The limit holds
  // for each part of a name, so the same 256 characters are also refused as a directory in the
  // middle.
  const std::string long_name(256, 'A');
  struct Row {
    std::string dos_name;
    std::string expected;
  };
  // A missing last part is no error, since the name may be that of a file about to be made; a
  // missing directory before it gives 76, and so does a file used as a directory. For new files, a
  // lower-case mate such as prog.bas turns PROG.BAK into prog.bak, while the mixed-case Inner.txt
  // leaves INNER.BAK as written.
  const Row rows[] = {
      // Existing entries, found without regard to case.
      {"PROG.BAS", "work/prog.bas"},
      {"prog.bas", "work/prog.bas"},
      {"Mixed.bas", "work/MIXED.Bas"},
      {"DUP.TXT", "work/DUP.TXT"},  // the exact spelling wins
      {"dup.txt", "work/dup.txt"},
      {"Dup.Txt", "work/DUP.TXT"},  // else the first in listing order
      {"SUB\\INNER.TXT", "work/Sub/Inner.txt"},
      {"sub/inner.txt", "work/Sub/Inner.txt"},
      {"SUB\\DEEPER\\", "work/Sub/Deeper"},
      {"C:PROG.BAS", "work/prog.bas"},
      {"c:SUB\\INNER.TXT", "work/Sub/Inner.txt"},
      {".\\PROG.BAS", "work/prog.bas"},
      {"SUB\\..\\PROG.BAS", "work/prog.bas"},
      // New files follow their stem-mate's case, or stay as written.
      {"PROG.BAK", "work/prog.bak"},
      {"PROG.@$@", "work/prog.@$@"},
      {"PROG.BAS.OLD", "work/prog.bas.old"},
      {"MIXED.BAK", "work/MIXED.BAK"},
      {"UPPER.BAK", "work/UPPER.BAK"},
      {"NEW.BAS", "work/NEW.BAS"},
      {"SUB\\NEW.TXT", "work/Sub/NEW.TXT"},
      {"SUB\\INNER.BAK", "work/Sub/INNER.BAK"},
      {std::string(255, 'B'), "work/" + std::string(255, 'B')},
      // The help directory.
      {"\\QOR\\QOR00018.COM", "help/QOR00018.COM"},
      {"C:\\qor\\qor00018.com", "help/QOR00018.COM"},
      {"/QOR/QOR00099.COM", "help/QOR00099.COM"},
      // Bad names.
      {"", "error 64"},
      {"C:", "error 64"},
      {"SUB\\\\INNER.TXT", "error 64"},
      {"*.BAS", "error 64"},
      {"PRO?.BAS", "error 64"},
      {std::string("A\0B", 3), "error 64"},
      {long_name, "error 64"},
      {"SUB\\" + long_name + "\\X", "error 64"},
      // Missing directories.
      {"NOSUCH\\X.BAS", "error 76"},
      {"SUB\\NOSUCH\\X.BAS", "error 76"},
      {"PROG.BAS\\X", "error 76"},
      {"\\QOR\\NOSUCH\\X.COM", "error 76"},
  };
  for (const Row& row : rows) EXPECT_EQ(Resolved(row.dos_name), row.expected) << "DOS name " << row.dos_name;
}

TEST_F(DosNames, AbsoluteNamesStartAtTheHostRoot) {
  EXPECT_EQ(Resolved(DosRoot() + "\\WORK\\PROG.BAS"), "work/prog.bas");
  // Without the drive the name is still absolute, because it begins with a backslash.
  EXPECT_EQ(Resolved(DosRoot().substr(2) + "\\work\\SUB"), "work/Sub");
  fs::path root;
  EXPECT_EQ(files_.Resolve("\\", root), 0);
  EXPECT_EQ(root, fs::path("/"));
}

TEST_F(DosNames, IsDirectory) {
  EXPECT_TRUE(files_.IsDirectory("SUB"));
  EXPECT_TRUE(files_.IsDirectory("."));
  EXPECT_TRUE(files_.IsDirectory("\\QOR"));
  EXPECT_FALSE(files_.IsDirectory("PROG.BAS"));
  EXPECT_FALSE(files_.IsDirectory("NOSUCH"));
}

TEST_F(DosNames, FindAllMatchesDosWildcards) {
  using Names = std::vector<std::string>;
  // The order ignores case: a plain byte sort would put UPPER.BAS before prog.bas.
  EXPECT_EQ(files_.FindAll("*.BAS"), (Names{"MIXED.Bas", "prog.bas", "UPPER.BAS"}));
  // The pattern takes names without a dot too, readme and Sub here, but leaves out .hidden, which
  // needs a pattern that starts with a dot.
  EXPECT_EQ(files_.FindAll("*.*"),
            (Names{"DUP.TXT", "dup.txt", "MIXED.Bas", "prog.bas", "readme", "Sub", "UPPER.BAS"}));
  EXPECT_EQ(files_.FindAll("C:.\\*.*"), files_.FindAll("*.*"));
  EXPECT_EQ(files_.FindAll("P?OG.*"), (Names{"prog.bas"}));
  EXPECT_EQ(files_.FindAll("README.*"), (Names{"readme"}));
  // A dot with nothing after it asks for names that have no extension.
  EXPECT_EQ(files_.FindAll("*."), (Names{"readme", "Sub"}));
  EXPECT_EQ(files_.FindAll("*"), files_.FindAll("*.*"));
  EXPECT_EQ(files_.FindAll("?.BAS"), Names{});
  EXPECT_EQ(files_.FindAll(".*"), (Names{".hidden"}));
  EXPECT_EQ(files_.FindAll("SUB\\*.*"), (Names{"Deeper", "Inner.txt"}));
  // A name that ends in a separator lists the whole directory, as if *.* followed.
  EXPECT_EQ(files_.FindAll("SUB\\"), (Names{"Deeper", "Inner.txt"}));
  EXPECT_EQ(files_.FindAll("NOSUCH\\*.*"), Names{});
}

// The result is the bare name, without its directory. Directories are passed over, so SUB alone
// finds nothing although it exists.
TEST_F(DosNames, FindFirstGivesTheFirstFileAsSpelledOnDisk) {
  EXPECT_EQ(files_.FindFirst("PROG.BAS"), "prog.bas");
  EXPECT_EQ(files_.FindFirst("*.BAS"), "MIXED.Bas");
  EXPECT_EQ(files_.FindFirst("\\QOR\\qor00018.com"), "QOR00018.COM");
  EXPECT_EQ(files_.FindFirst("SUB\\*.*"), "Inner.txt");  // not the directory
  EXPECT_EQ(files_.FindFirst("SUB"), std::nullopt);
  EXPECT_EQ(files_.FindFirst("NOSUCH.BAS"), std::nullopt);
  EXPECT_EQ(files_.FindFirst("NOSUCH\\*.*"), std::nullopt);
}

}  // namespace
}  // namespace qor
