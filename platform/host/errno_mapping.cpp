// The one place where failures of the host system become the program's error
// numbers. Numbers without a message of their own ("Report error") keep the
// values their conditions have always had, so reports stay comparable.
#include "platform/host/errno_mapping.h"

#include <cerrno>

#include "platform/machine/qz_error.h"

namespace qz {

int fileErrorNumber(int errnoValue) {
  switch (errnoValue) {
    case ENOSPC:
    case EDQUOT:
      return errnum::diskFull;
    case ENAMETOOLONG:
    case EINVAL:
      return errnum::badFileName;
    case ENOENT:
      return errnum::fileNotFound;
    case ENOTDIR:
      return errnum::pathNotFound;
    case EMFILE:
    case ENFILE:
      return errnum::tooManyFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return errnum::permissionDenied;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return errnum::diskNotReady;
    case EIO:
      return errnum::diskMediaError;
    case ENOMEM:
      return errnum::outOfMemory;
    default:
      return errnum::deviceIoError;
  }
}

int printerErrorNumber(int errnoValue) {
  switch (errnoValue) {
    case ENOSPC:
      return errnum::outOfPaper;
    case EIO:
      return errnum::deviceFault;
    case ETIMEDOUT:
    case EAGAIN:
    case EBUSY:
      return errnum::deviceTimeout;
    default:
      return fileErrorNumber(errnoValue);
  }
}

}  // namespace qz
