#pragma once
// BASIC's logical values: TRUE is -1 and FALSE is 0, and a flag is tested
// for being non-zero. Records keep them as `int` where the value is shown or
// stored as a number; plain `bool` is used where it never is.
namespace qor {
inline constexpr int kTrue = -1;
inline constexpr int kFalse = 0;
constexpr int Logical(bool value) { return value ? kTrue : kFalse; }
}  // namespace qor
