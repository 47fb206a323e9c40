// Writing on channels, whole-file operations and the DOS error numbers they
// give back.
#include "platform/dos_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/dos_errors.h"
#include "scratch_directory.h"

namespace qor {
namespace {

namespace fs = std::filesystem;

// scratch_ comes first because files_ is built from its path; it is also destroyed last, after the
// channels' owner.
class DosFilesTest : public ::testing::Test {
 protected:
  DosFilesTest() : files_(scratch_.Path(), scratch_.Path() / "QOR") {}
  testing::ScratchDirectory scratch_;
  DosFiles files_;
};

TEST_F(DosFilesTest, WrittenLinesEndAsTheChannelSays) {
  ASSERT_EQ(files_.OpenOutput(2, "X.@$@"), 0);
  EXPECT_EQ(files_.Write(2, "10 PRINT "), 0);
  EXPECT_EQ(files_.WriteLine(2, "\"HI\""), 0);
  EXPECT_EQ(files_.WriteLine(2, ""), 0);
  // 9 bytes, then 4 plus CR LF, then an empty line of 2 make 17, counted while the channel is
  // still open.
  EXPECT_EQ(files_.Length(2), 17);
  EXPECT_EQ(files_.Close(2), 0);
  EXPECT_EQ(scratch_.Read("X.@$@"), "10 PRINT \"HI\"\r\n\r\n");

  ASSERT_EQ(files_.OpenOutput(2, "x.@$@", LineEnd::Lf), 0);  // replaces the file
  EXPECT_EQ(files_.WriteLine(2, "A"), 0);
  EXPECT_EQ(files_.Close(2), 0);
  // The line end belongs to this opening and not to the file, so one file can hold both kinds: "A"
  // ends in LF and the appended line in CR LF.
  ASSERT_EQ(files_.OpenAppend(2, "X.@$@", LineEnd::CrLf), 0);
  // The explicit length keeps the zero byte, at which a plain literal would end.
  EXPECT_EQ(files_.WriteLine(2, std::string("\x01\xCD\x00", 3)), 0);
  EXPECT_EQ(files_.Close(2), 0);
  EXPECT_EQ(scratch_.Read("X.@$@"), std::string("A\n\x01\xCD\x00\r\n", 7));

  ASSERT_EQ(files_.OpenAppend(4, "NEW.TXT"), 0);  // append creates a missing file
  EXPECT_EQ(files_.Close(4), 0);
  EXPECT_TRUE(fs::exists(scratch_.Path() / "NEW.TXT"));
}

TEST_F(DosFilesTest, LargeOutputArrivesWhole) {
  ASSERT_EQ(files_.OpenOutput(2, "BIG.TXT"), 0);
  const std::string line(1000, 'b');
  for (int i = 0; i < 500; ++i) ASSERT_EQ(files_.WriteLine(2, line), 0);
  // 500 lines of 1000 bytes plus CR LF each.
  EXPECT_EQ(files_.Length(2), 501000);
  EXPECT_EQ(files_.Close(2), 0);
  EXPECT_EQ(fs::file_size(scratch_.Path() / "BIG.TXT"), 501000u);
}

TEST_F(DosFilesTest, TextsAroundTheBufferSizeArriveWhole) {
  // Each text fills the output buffer to its last byte, or just not, or
  // does not fit in it at all, with and without a line end behind it.
  for (std::size_t size : {65533u, 65534u, 65535u, 65536u, 65537u}) {
    for (LineEnd line_end : {LineEnd::CrLf, LineEnd::Lf}) {
      const std::string end = line_end == LineEnd::Lf ? "\n" : "\r\n";
      // 65534 bytes plus CR LF, or 65535 plus LF, come to exactly 65536; the neighbouring sizes
      // fall just short of it or go past it.
      ASSERT_EQ(files_.OpenOutput(2, "EDGE.TXT", line_end), 0);
      const std::string text(size, 'e');
      std::string expected;
      // The "ab" after each line shifts where the next text starts, so the later rounds meet a
      // buffer that is not at its beginning.
      for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(files_.WriteLine(2, text), 0);
        ASSERT_EQ(files_.Write(2, "ab"), 0);
        expected += text + end + "ab";
      }
      ASSERT_EQ(files_.Close(2), 0);
      // Comparing inside EXPECT_TRUE keeps a failure from printing strings of almost 200,000
      // bytes; the size is enough to find the case.
      EXPECT_TRUE(scratch_.Read("EDGE.TXT") == expected) << size;
    }
  }
}

TEST_F(DosFilesTest, ChannelBookkeeping) {
  scratch_.Write("IN.BAS", "10 END\r\n");
  EXPECT_EQ(files_.FreeChannel(), 1);
  ASSERT_EQ(files_.OpenInput(1, "in.bas"), 0);
  EXPECT_TRUE(files_.IsOpen(1));
  EXPECT_EQ(files_.ChannelName(1), "in.bas");
  EXPECT_EQ(files_.Length(1), 8);
  // FreeChannel gives the lowest closed channel, and 0 once all are in use, which works as a
  // failure value because 0 is not a valid channel.
  EXPECT_EQ(files_.FreeChannel(), 2);
  EXPECT_EQ(files_.OpenInput(1, "IN.BAS"), dos_error::kFileAlreadyOpen);
  EXPECT_EQ(files_.OpenInput(0, "IN.BAS"), dos_error::kBadFileNameOrNumber);
  EXPECT_EQ(files_.OpenInput(DosFiles::kMaxChannel + 1, "IN.BAS"), dos_error::kBadFileNameOrNumber);
  EXPECT_EQ(files_.OpenInput(2, "IN.BAS"), 0);  // one file may be read on two channels
  // A channel open for reading gives a mode error, while channel 9, not open yet, gives a bad
  // number.
  EXPECT_EQ(files_.WriteLine(1, "x"), dos_error::kBadFileMode);
  EXPECT_EQ(files_.WriteLine(9, "x"), dos_error::kBadFileNameOrNumber);
  // Channels 1 and 2 are already reading, so filling the rest leaves none free.
  for (int channel = 3; channel <= DosFiles::kMaxChannel; ++channel) {
    ASSERT_EQ(files_.OpenOutput(channel, "OUT" + std::to_string(channel)), 0);
  }
  EXPECT_EQ(files_.FreeChannel(), 0);
  EXPECT_EQ(files_.Close(1), 0);
  EXPECT_EQ(files_.Close(1), 0);  // closing a closed channel does nothing
  EXPECT_EQ(files_.FreeChannel(), 1);
  EXPECT_EQ(files_.ChannelName(1), "");
  files_.CloseAll();
  EXPECT_FALSE(files_.IsOpen(2));
}

TEST_F(DosFilesTest, OpenErrors) {
  scratch_.MakeDirectory("DIR");
  scratch_.Write("LOCKED.BAK", "old");
  scratch_.MakeReadOnly("LOCKED.BAK");
  // A missing file in an existing directory and a missing directory give different errors, and
  // callers can tell them apart.
  EXPECT_EQ(files_.OpenInput(1, "MISSING.BAS"), dos_error::kFileNotFound);
  EXPECT_EQ(files_.OpenInput(1, "NODIR\\X.BAS"), dos_error::kPathNotFound);
  EXPECT_EQ(files_.OpenOutput(1, "NODIR\\X.BAS"), dos_error::kPathNotFound);
  EXPECT_EQ(files_.OpenInput(1, "DIR"), dos_error::kPathFileAccess);
  EXPECT_EQ(files_.OpenOutput(1, "DIR"), dos_error::kPathFileAccess);
  EXPECT_EQ(files_.OpenOutput(1, "LOCKED.BAK"), dos_error::kPathFileAccess);
  EXPECT_EQ(files_.OpenAppend(1, "LOCKED.BAK"), dos_error::kPathFileAccess);
  EXPECT_EQ(files_.OpenOutput(1, "BAD*.BAS"), dos_error::kBadFileName);
  // Success here also shows that none of the failed openings above left channel 1 occupied. The
  // content check after it shows that the refused output did not empty the file.
  EXPECT_EQ(files_.OpenInput(1, "LOCKED.BAK"), 0);  // reading a read-only file is fine
  EXPECT_EQ(scratch_.Read("LOCKED.BAK"), "old");
}

TEST_F(DosFilesTest, DeleteErrors) {
  scratch_.MakeDirectory("DIR");
  scratch_.Write("x.bak", "old");
  scratch_.Write("LOCKED.BAK", "old");
  scratch_.MakeReadOnly("LOCKED.BAK");
  scratch_.Write("OPEN.TXT", "");
  EXPECT_EQ(files_.Delete("MISSING.BAK"), dos_error::kFileNotFound);
  EXPECT_EQ(files_.Delete("NODIR\\X.BAK"), dos_error::kPathNotFound);
  // On POSIX systems unlink goes by the directory's permissions, not the file's, so refusing a
  // read-only file takes a check of its own.
  EXPECT_EQ(files_.Delete("LOCKED.BAK"), dos_error::kPathFileAccess);
  EXPECT_EQ(files_.Delete("DIR"), dos_error::kPathFileAccess);
  ASSERT_EQ(files_.OpenInput(5, "OPEN.TXT"), 0);
  // The system would also allow removing an open file; the refusal comes from the channel table,
  // as under DOS.
  EXPECT_EQ(files_.Delete("OPEN.TXT"), dos_error::kFileAlreadyOpen);
  EXPECT_EQ(files_.Delete("X.BAK"), 0);
  EXPECT_FALSE(fs::exists(scratch_.Path() / "x.bak"));
  EXPECT_TRUE(fs::exists(scratch_.Path() / "LOCKED.BAK"));
}

TEST_F(DosFilesTest, RenameKeepsTheSourcesLetterCase) {
  scratch_.Write("x.bas", "source");
  scratch_.Write("x.@$@", "formatted");
  // The commit of a pass: the source becomes the backup, the work file the source.
  EXPECT_EQ(files_.Rename("X.BAS", "X.BAK"), 0);
  EXPECT_EQ(files_.Rename("X.@$@", "X.BAS"), 0);
  EXPECT_EQ(scratch_.Read("x.bak"), "source");
  EXPECT_EQ(scratch_.Read("x.bas"), "formatted");
  EXPECT_FALSE(fs::exists(scratch_.Path() / "x.@$@"));
}

TEST_F(DosFilesTest, RenameErrors) {
  scratch_.Write("A.BAS", "a");
  scratch_.Write("B.BAS", "b");
  EXPECT_EQ(files_.Rename("MISSING.BAS", "C.BAS"), dos_error::kFileNotFound);
  // POSIX rename would silently replace B.BAS, so the target has to be looked for first. The
  // search ignores letter case, which is why "a.bas" counts as existing in the next line.
  EXPECT_EQ(files_.Rename("A.BAS", "B.BAS"), dos_error::kFileAlreadyExists);
  EXPECT_EQ(files_.Rename("A.BAS", "a.bas"), dos_error::kFileAlreadyExists);
  EXPECT_EQ(files_.Rename("A.BAS", "NODIR\\C.BAS"), dos_error::kPathNotFound);
  ASSERT_EQ(files_.OpenInput(1, "A.BAS"), 0);
  EXPECT_EQ(files_.Rename("A.BAS", "C.BAS"), dos_error::kFileAlreadyOpen);
  EXPECT_EQ(scratch_.Read("B.BAS"), "b");
}

TEST_F(DosFilesTest, RenameAcrossFileSystems) {
  struct stat here {}, there {};
  // The test needs a writable directory on another device; equal st_dev values would make this an
  // ordinary rename.
  if (::stat(scratch_.Path().c_str(), &here) != 0 || ::stat("/dev/shm", &there) != 0 ||
      here.st_dev == there.st_dev || ::access("/dev/shm", W_OK) != 0) {
    GTEST_SKIP() << "no second file system to rename onto";
  }
  // The process number keeps runs at the same time from using the same target.
  const fs::path target = fs::path("/dev/shm") / ("qor-rename-" + std::to_string(::getpid()));
  scratch_.Write("A.BAS", "a");
  std::string dos_target = target.string();
  // The target is passed as a DOS path, with backslashes between its parts.
  std::replace(dos_target.begin(), dos_target.end(), '/', '\\');
  EXPECT_EQ(files_.Rename("A.BAS", dos_target), dos_error::kRenameAcrossDisks);
  EXPECT_FALSE(fs::exists(target));
}

TEST_F(DosFilesTest, AFullDiskIsReportedByTheWriteOrTheClose) {
  std::error_code error;
  // Writes to /dev/full fail with ENOSPC. The link gives that device a name inside the scratch
  // directory, where "FULL" finds it in spite of the letter case.
  fs::create_symlink("/dev/full", scratch_.Path() / "full", error);
  if (error || ::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";

  // A short listing fails when it is flushed at the close.
  ASSERT_EQ(files_.OpenOutput(2, "FULL"), 0);
  // This succeeds because the few bytes only reach the buffer; the device is first written to by
  // Close.
  EXPECT_EQ(files_.WriteLine(2, "10 END"), 0);
  EXPECT_EQ(files_.Close(2), dos_error::kDiskFull);

  // A long one fails on the way; every later write says so, the close does not repeat it.
  ASSERT_EQ(files_.OpenOutput(2, "FULL"), 0);
  int first_error = 0;
  // The loop offers up to 202,000 bytes, several times the buffer, so a flush must fail before it
  // runs out.
  for (int i = 0; i < 1000 && first_error == 0; ++i) first_error = files_.WriteLine(2, std::string(200, 'x'));
  EXPECT_EQ(first_error, dos_error::kDiskFull);
  EXPECT_EQ(files_.WriteLine(2, "more"), dos_error::kDiskFull);
  EXPECT_EQ(files_.Close(2), 0);

  // A failure nobody asked about is reported at the close.
  ASSERT_EQ(files_.OpenOutput(2, "FULL"), 0);
  // 100,000 bytes do not fit in the buffer, so the write itself meets the full disk and returns
  // the error. Close then has nothing left to report and gives 0.
  EXPECT_EQ(files_.Write(2, std::string(100000, 'y')), dos_error::kDiskFull);
  EXPECT_EQ(files_.Close(2), 0);
}

TEST_F(DosFilesTest, ReadAllGivesTheRawBytes) {
  // The length of 9 keeps the zero byte in the string. Neither it nor the end-of-file mark 0x1A
  // may stop the reading, so "tail" must come back too.
  const std::string bytes("A\r\n\x1a\x00tail", 9);
  scratch_.Write("RAW.BIN", bytes);
  std::string read;
  EXPECT_EQ(files_.ReadAll("raw.bin", read), 0);
  EXPECT_EQ(read, bytes);
  EXPECT_EQ(files_.ReadAll("MISSING", read), dos_error::kFileNotFound);
  EXPECT_EQ(files_.ReadAll(".", read), dos_error::kPathFileAccess);
}

// The expected values are plain numbers instead of the dos_error names, so the test also pins the
// numbers themselves. Several errno values share one DOS number, and 0 stays 0, so success needs
// no special case.
TEST(DosErrors, FromErrno) {
  struct Row {
    int error_number;
    int dos_error;
  };
  const Row rows[] = {
      {0, 0},          {ENOENT, 53}, {EEXIST, 58},       {ENOTEMPTY, 58}, {ENOSPC, 61}, {EDQUOT, 61},
      {EACCES, 75},    {EPERM, 75},  {EROFS, 75},        {EISDIR, 75},    {ENOTDIR, 76}, {ENAMETOOLONG, 64},
      {EINVAL, 64},    {EMFILE, 67}, {ENFILE, 67},       {EXDEV, 74},     {EIO, 57},    {EINTR, 80},      {ENOMEM, 7},
      {ENOMEDIUM, 71}, {EPIPE, 57},
  };
  for (const Row& row : rows) EXPECT_EQ(DosErrorFromErrno(row.error_number), row.dos_error) << row.error_number;
}

// Sets an environment variable for one test.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // The old value is copied before setenv can invalidate it. An empty old_ means the variable
    // was not set, which differs from being set to an empty string.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  // Restoring in the destructor also covers a test that leaves early after a failed ASSERT.
  ~ScopedEnvironment() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(HelpDirectory, FoundWithoutSetUp) {
  testing::ScratchDirectory scratch;
  scratch.MakeDirectory("build/QOR");
  scratch.MakeDirectory("bare");
  {
    // The variable wins over the QOR directory beside the program, and its value is returned
    // although the tests create no such directory. The inner block restores the variable before
    // the next object changes it.
    ScopedEnvironment chosen("QORBASIC_HELP", "/somewhere/QOR");
    EXPECT_EQ(LocateHelpDirectory(scratch.Path() / "build/qorbasic"), fs::path("/somewhere/QOR"));
  }
  ScopedEnvironment unset("QORBASIC_HELP", nullptr);
  EXPECT_EQ(LocateHelpDirectory(scratch.Path() / "build/qorbasic"), scratch.Path() / "build/QOR");
  // "bare" has no QOR directory inside, so the search falls back to the path set at build time.
  EXPECT_EQ(LocateHelpDirectory(scratch.Path() / "bare/qorbasic"), fs::path(QOR_INSTALLED_HELP_DIR));
}

// A claimed file is this object's alone until released; one left over by an
// object that is gone is replaced.
TEST_F(DosFilesTest, AClaimedFileIsHeldUntilReleased) {
  // A second object in the same process and directory: the claim has to hold between objects, not
  // only between processes.
  DosFiles other(scratch_.Path(), scratch_.Path() / "QOR");
  ASSERT_EQ(files_.ClaimOutput(2, "X.@$@").error, 0);
  EXPECT_EQ(files_.WriteLine(2, "mine"), 0);
  // Closing the channel does not give up the claim, so the other object is refused below even
  // though nothing is open. The refusal leaves the content untouched.
  EXPECT_EQ(files_.Close(2), 0);
  const OutputClaim refused = other.ClaimOutput(2, "X.@$@");
  EXPECT_TRUE(refused.in_use);
  EXPECT_EQ(refused.error, dos_error::kFileAlreadyOpen);
  EXPECT_EQ(scratch_.Read("X.@$@"), "mine\r\n");

  // Releasing leaves the file on disk, so the next claim succeeds but reports that it replaced a
  // leftover.
  files_.ReleaseClaims();
  const OutputClaim taken = other.ClaimOutput(2, "X.@$@");
  EXPECT_EQ(taken.error, 0);
  EXPECT_TRUE(taken.replaced_stale);
  EXPECT_EQ(other.WriteLine(2, "theirs"), 0);
  // Rewrite starts the file again on the same open channel: "theirs" is dropped and only what is
  // written afterwards remains.
  EXPECT_EQ(other.Rewrite(2), 0);
  EXPECT_EQ(other.WriteLine(2, "again"), 0);
  EXPECT_EQ(other.Close(2), 0);
  EXPECT_EQ(scratch_.Read("X.@$@"), "again\r\n");
}

TEST_F(DosFilesTest, AWholeFileIsReplacedOrLeftAsItWas) {
  scratch_.Write("repeat.bat", "old\r\n");
  EXPECT_EQ(files_.WriteWholeFile("repeat.bat", "new\r\n"), 0);
  EXPECT_EQ(scratch_.Read("repeat.bat"), "new\r\n");
  // The file becomes read-only while its directory stays writable, so the refusal has to follow
  // from the file's own mode.
  fs::permissions(scratch_.Path() / "repeat.bat", fs::perms::owner_read);
  EXPECT_EQ(files_.WriteWholeFile("repeat.bat", "newer\r\n"), dos_error::kPathFileAccess);
  EXPECT_EQ(scratch_.Read("repeat.bat"), "new\r\n");
  std::vector<std::string> names;
  // The listing is taken after one successful and one refused write, so a helper file left behind
  // by either would show up as a second name.
  for (const auto& entry : fs::directory_iterator(scratch_.Path())) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"repeat.bat"}) << "no new file is left beside it";
}

}  // namespace
}  // namespace qor
