#pragma once
// DOS error numbers as BASIC reports them for file operations.
namespace qor::dos_error {
inline constexpr int kNone = 0;
inline constexpr int kIllegalFunctionCall = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kBadFileNameOrNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kBadFileMode = 54;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kDeviceIoError = 57;
inline constexpr int kFileAlreadyExists = 58;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEnd = 62;
inline constexpr int kBadFileName = 64;
inline constexpr int kTooManyFiles = 67;
inline constexpr int kDeviceUnavailable = 68;
inline constexpr int kDiskNotReady = 71;
inline constexpr int kAdvancedFeatureUnavailable = 73;
inline constexpr int kRenameAcrossDisks = 74;
inline constexpr int kPathFileAccess = 75;
inline constexpr int kPathNotFound = 76;
// A system call interrupted by a signal more often than it is retried; DOS
// had no such error, so the number is our own.
inline constexpr int kInterrupted = 80;
}  // namespace qor::dos_error
