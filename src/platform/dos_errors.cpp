#include <cerrno>

#include "platform/dos_errors.h"
#include "platform/dos_files.h"

namespace qor {

// Anything the table does not know is reported as a device I/O error, the
// number DOS gave for a failure it could not name more precisely.
int DosErrorFromErrno(int error_number) {
  switch (error_number) {
    case 0: return dos_error::kNone;
    case ENOENT: return dos_error::kFileNotFound;
    case EEXIST:
    case ENOTEMPTY: return dos_error::kFileAlreadyExists;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return dos_error::kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY: return dos_error::kPathFileAccess;
    case ENOTDIR:
    case ELOOP: return dos_error::kPathNotFound;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return dos_error::kBadFileName;
    case EMFILE:
    case ENFILE: return dos_error::kTooManyFiles;
    case EXDEV: return dos_error::kRenameAcrossDisks;
    case ENOMEM: return dos_error::kOutOfMemory;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM: return dos_error::kDiskNotReady;
    case EINTR: return dos_error::kInterrupted;
    case EIO: return dos_error::kDeviceIoError;
    default: return dos_error::kDeviceIoError;
  }
}

}  // namespace qor
