/*
 * Two scans of a caption follow the same rule: a mark followed by another character is skipped and
 * that character is shown, while a mark at the very end is shown as it is. Because they agree, the
 * position found by one is a valid index into the text built by the other, so both must change
 * together.
 */
#include "ui/toolkit/access_key.h"

#include <cctype>

namespace qor::toolkit {

namespace {

// Position of the access key in the visible caption, or npos.
std::size_t AccessKeyPosition(std::string_view caption) {
  std::size_t visible = 0;
  for (std::size_t i = 0; i < caption.size(); ++i, ++visible) {
    // In "D&OS " the mark is met with `visible` at 1 and the next character is "O", so 1 is
    // returned.
    if (caption[i] != '&' || i + 1 == caption.size()) continue;
    ++i;
    if (caption[i] != '&') return visible;
  }
  return std::string_view::npos;
}

}  // namespace

char AccessKeyOf(std::string_view caption) {
  const std::size_t at = AccessKeyPosition(caption);
  if (at == std::string_view::npos) return 0;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(VisibleCaption(caption)[at])));
}

std::string VisibleCaption(std::string_view caption) {
  std::string visible;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    visible += caption[i];
  }
  return visible;
}

void DrawCaption(Canvas& canvas, int row, int column, std::string_view caption,
                 std::uint8_t attribute, std::uint8_t key_attribute) {
  const std::string visible = VisibleCaption(caption);
  canvas.Put(row, column, visible, attribute);
  const std::size_t at = AccessKeyPosition(caption);
  if (at != std::string_view::npos) {
    canvas.PutChar(row, column + static_cast<int>(at),
                   static_cast<unsigned char>(visible[at]), key_attribute);
  }
}

}  // namespace qor::toolkit
