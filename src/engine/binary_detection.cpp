/*
 * Judges whether a file is binary from its name, its first line and the share of non-printable
 * characters near its start, and shows the message boxes that go with the verdict. The scan feeds
 * each line into a running count that lasts for the whole file, and works out the share again
 * after every line, so it can stop early. The check for inline requests opens and closes its own
 * channel, while the scan works on one the caller has opened. The boxes decide nothing about the
 * count; the caller links the two.
 */
#include "engine/binary_detection.h"

#include "common/basic_text.h"

namespace qor {

namespace {
// Five per cent in single precision, as the share is held.
constexpr float kBinaryThreshold = 0.05f;
constexpr const char* kCarefulTitle = " BE VERY CAREFUL HERE !!! ";
}  // namespace

void CountBinaryCharacters(std::string_view line, int limit, BinaryCount& count) {
  for (std::size_t at = 0; at < line.size(); ++at) {
    // The test is strict, so counting stops at limit + 1. The scan relies on that: it takes a
    // count above the limit as the sign that enough has been seen.
    if (count.counted > limit) return;
    const unsigned char ch = static_cast<unsigned char>(line[at]);
    if (ch == '"') {
      // The characters of a literal are passed in one search (a literal can
      // be megabytes long); its closing quote is counted, a literal left
      // open hides the rest of the line.
      at = line.find('"', at + 1);
      if (at == std::string_view::npos) return;
    } else if (ch == '\'') {
      return;
    }
    // A tab counts as a blank.
    count.counted += 1;
    // Code 127 passes as printable, codes from 128 up do not. The unsigned copy matters here, as a
    // signed char would make those codes negative.
    if ((ch < 32 && ch != '\t') || ch > 127) count.non_printable += 1;
  }
}

float BinaryRatio(const BinaryCount& count) {
  if (count.counted == 0) return 0.0f;
  return static_cast<float>(count.non_printable) / static_cast<float>(count.counted);
}

// 50 of 1000 characters is exactly the threshold and passes; 51 of 1000 is suspect.
bool IsSuspectRatio(float ratio) { return ratio > kBinaryThreshold; }

bool BeginsLikeExecutable(std::string_view line) {
  return line.starts_with("MZ") || (!line.empty() && static_cast<unsigned char>(line.front()) == 128);
}

bool HasBinaryFileExtension(std::string_view file_name) {
  return Contains(file_name, ".EXE") || Contains(file_name, ".COM") || Contains(file_name, ".OBJ");
}

BinaryScan ScanChannelForBinary(DosFiles& files, int channel, std::string_view program_name) {
  BinaryScan scan;
  BinaryCount count;
  std::string line;
  for (bool first_line = true; !files.AtEnd(channel); first_line = false) {
    if (int error = files.ReadLine(channel, line); error != 0) {
      scan.read_error = error;
      return scan;
    }
    // The program's own listing header is made of comment lines only.
    if (count.counted == 0 && Contains(line, program_name)) return scan;
    CountBinaryCharacters(line, kBinaryCountLimit, count);
    scan.ratio = BinaryRatio(count);
    // A full share makes a short executable first line suspect at once, whatever its characters
    // counted to.
    if (first_line && BeginsLikeExecutable(line)) scan.ratio = 1.0f;
    // The limit is tested before the share, so a file that passes it returns without the warning
    // even when its ratio is high. A first line with 10 counted characters, 1 of them
    // non-printable, gives 0.1 and ends the scan with the warning.
    if (count.counted > kBinaryCountLimit) return scan;
    if (IsSuspectRatio(scan.ratio)) {
      scan.share_warning = true;
      return scan;
    }
  }
  return scan;
}

void ShowBinaryShareWarning(Dialogs& dialogs, const FixedTexts& texts, std::string_view open_name) {
  const std::string& br = texts.CrLf;
  dialogs.Message("Filename: " + std::string(open_name) + br + br + "Binary Checking of this file has found a" +
                      br + "percentage of over 5% binary characters.",
                  kMessageOk, "Warning");
}

bool ConfirmFormattingBinary(Dialogs& dialogs, const FixedTexts& texts, std::string_view open_name) {
  const std::string& br = texts.CrLf;
  // All three boxes are always shown; anything but the two confirmations
  // keeps the file from being formatted.
  const int abort_answer = dialogs.Message(std::string(open_name) + " file assumed to be binary." + br +
                                               "Do You Want To Abort?",
                                           kMessageYesNo, kCarefulTitle);
  const int format_answer = dialogs.Message("You Wish to Format What Appears" + br + "To Be A Binary File (Y/N) ?",
                                            kMessageYesNoDefaultNo, kCarefulTitle);
  dialogs.Message("Move The Binary Data In This File" + br + "Beyond the First 1000 Characters" + br +
                      "To Avoid Binary Detection Messages.",
                  kMessageOk, "Suggestion");
  return abort_answer == kAnswerNo && format_answer == kAnswerYes;
}

void ShowBinaryFileDetected(Dialogs& dialogs) { dialogs.Message("Binary File Detected", kMessageOk, "Aborting"); }

InlineFileCheck CheckInlineRequestFile(DosFiles& files, std::string_view file_name) {
  if (HasBinaryFileExtension(file_name)) return InlineFileCheck::Binary;
  const int channel = files.FreeChannel();
  // Channel 0 means none was free, and the short circuit then skips the open.
  if (channel == 0 || files.OpenInput(channel, Trim(file_name)) != 0) return InlineFileCheck::NotFound;
  InlineFileCheck result = InlineFileCheck::Fine;
  // An empty file has no first line to judge and stays Fine.
  if (!files.AtEnd(channel)) {
    std::string first_line;
    if (files.ReadLine(channel, first_line) != 0) {
      result = InlineFileCheck::NotFound;
    } else if (BeginsLikeExecutable(first_line)) {
      result = InlineFileCheck::Binary;
    }
  }
  // The verdict is kept in a variable so that a failed read also comes through here and gives the
  // channel back.
  files.Close(channel);
  return result;
}

}  // namespace qor
