/*
 * Turns the language's error numbers into fixed English text for reports, through a single switch
 * with a fallback.
 */
#include "platform/errors.h"

namespace q9 {

// The result points to a string literal: it is never null, stays valid for the whole run and must
// not be freed. For example, 53 gives "File not found".
const char* basicErrorText(int code) {
  switch (code) {
    case basic_error::kIllegalFunctionCall: return "Illegal function call";
    case basic_error::kOutOfMemory: return "Out of memory";
    case basic_error::kSubscriptOutOfRange: return "Subscript out of range";
    case basic_error::kBadFileNameOrNumber: return "Bad file name or number";
    case basic_error::kFileNotFound: return "File not found";
    case basic_error::kBadFileMode: return "Bad file mode";
    case basic_error::kFileAlreadyOpen: return "File already open";
    case basic_error::kDeviceIoError: return "Device I/O error";
    case basic_error::kFileAlreadyExists: return "File already exists";
    case basic_error::kDiskFull: return "Disk full";
    case basic_error::kInputPastEnd: return "Input past end of file";
    case basic_error::kBadRecordNumber: return "Bad record number";
    case basic_error::kBadFileName: return "Bad file name";
    case basic_error::kTooManyFiles: return "Too many files";
    case basic_error::kDeviceUnavailable: return "Device unavailable";
    case basic_error::kPermissionDenied: return "Permission denied";
    case basic_error::kDiskNotReady: return "Disk not ready";
    case basic_error::kPathFileAccessError: return "Path/File access error";
    case basic_error::kPathNotFound: return "Path not found";
    // Numbers without a case, such as 0 or 11, end here, so callers can pass any code unchecked. A
    // constant added to basic_error needs its own case above.
    default: return "Unprintable error";
  }
}

}  // namespace q9
