// Arguments that name a file with a blank in its name are refused; every
// other argument is left to the request analysis.
#include "run/blank_file_name.h"

#include <gtest/gtest.h>

#include "platform/scratch_directory.h"

namespace qor {
namespace {

TEST(BlankFileName, RefusesOnlyAnArgumentThatNamesSuchAFile) {
  testing::ScratchDirectory directory;
  directory.Write("MY FILE.BAS", "PRINT 1\r\n");
  directory.Write("sub dir/Other Name.bas", "PRINT 2\r\n");
  directory.Write("S.BAS", "PRINT 3\r\n");
  std::filesystem::create_directory(directory.Path() / "A DIR");
  const std::string absolute = (directory.Path() / "MY FILE.BAS").string();
  struct Row {
    std::vector<std::string> arguments;
    bool refused;
  };
  const Row rows[] = {
      {{"MY FILE.BAS", "2", "/D"}, true},
      {{"my file.bas"}, true},  // found as the program finds names
      {{absolute}, true},
      {{"sub dir\\OTHER NAME.BAS", "2"}, true},
      {{"S.BAS", "MY FILE.BAS"}, true},
      {{"S.BAS 2 /Z"}, false},  // a whole request in one argument
      {{"MY FILE.BAS 2 /Z"}, false},
      {{"S.BAS", "2", "/D"}, false},
      {{"A DIR"}, false},  // a folder is no file
      {{"NO SUCH.BAS"}, false},
      {{}, false},
  };
  for (const Row& row : rows) {
    const std::optional<std::string> refusal = RefuseFileNameWithBlank(row.arguments, directory.Path());
    EXPECT_EQ(refusal.has_value(), row.refused) << ::testing::PrintToString(row.arguments);
  }
  const std::optional<std::string> refusal = RefuseFileNameWithBlank({"MY FILE.BAS"}, directory.Path());
  ASSERT_TRUE(refusal);
  EXPECT_NE(refusal->find("\"MY FILE.BAS\""), std::string::npos) << *refusal;
}

}  // namespace
}  // namespace qor
