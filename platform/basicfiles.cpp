/*
 * Carries out BASIC's numbered file statements on DOS file handles and turns negative DOS results
 * into BASIC errors. open() checks the number and the name, gets a handle and enters it in files_,
 * where the later calls look it up. Input files are read in blocks into a read-ahead buffer, so
 * their DOS position runs ahead of what the program has consumed; loc() and seek() allow for that.
 * Binary files go straight to DOS at positions counted from 1.
 */
#include "platform/basicfiles.h"

#include <cstdlib>

#include "platform/errors.h"

namespace q9 {

// Takes the positive DOS code, so callers negate the result first. Codes without a case of their
// own become a device I/O error.
int basicErrorForDos(int dosError) {
  switch (dosError) {
    case dos_error::kFileNotFound: return basic_error::kFileNotFound;
    case dos_error::kPathNotFound: return basic_error::kPathNotFound;
    case dos_error::kTooManyOpenFiles: return basic_error::kTooManyFiles;
    case dos_error::kAccessDenied: return basic_error::kPathFileAccessError;
    case dos_error::kInvalidDrive: return basic_error::kPathNotFound;
    default: return basic_error::kDeviceIoError;
  }
}

void BasicFiles::open(int number, std::string_view name, Mode mode) {
  if (number < 1 || number > 255) return fail(basic_error::kBadFileNameOrNumber, "OPEN #" + std::to_string(number));
  if (files_.count(number)) return fail(basic_error::kFileAlreadyOpen, "OPEN #" + std::to_string(number));
  std::string what = "OPEN \"" + std::string(name) + "\"";
  char drive;
  std::vector<std::string> parts;
  bool rooted;
  // Only the check matters here: the parts are dropped and DOS gets the name as given. It comes
  // before create() can touch the disk.
  if (!splitDosName(name, drive, parts, rooted) || parts.empty())
    return fail(basic_error::kBadFileName, what);
  int handle = -dos_error::kAccessDenied;
  switch (mode) {
    case Mode::Input:
      handle = dos_.open(name, DosFileSystem::Access::Read);
      break;
    case Mode::Output:
      handle = dos_.create(name);
      break;
    case Mode::Append:
    case Mode::Binary:
      handle = dos_.open(name, DosFileSystem::Access::ReadWrite);
      if (handle == -dos_error::kFileNotFound) handle = dos_.create(name);
      break;
  }
  if (handle < 0) return fail(basicErrorForDos(-handle), what);
  if (mode == Mode::Append) dos_.seek(handle, 0, 2);
  // Entered only after DOS succeeded, so a failed OPEN leaves the number free.
  files_[number] = File{handle, mode, false, {}};
}

void BasicFiles::close(int number) {
  auto it = files_.find(number);
  if (it == files_.end()) return;  // closing a file that is not open is no error
  dos_.close(it->second.handle);
  files_.erase(it);
}

void BasicFiles::closeAll() {
  for (auto& [n, f] : files_) dos_.close(f.handle);
  files_.clear();
}

// Reports the missing number itself, so callers just return their neutral value on null.
BasicFiles::File* BasicFiles::find(int number, const char* what) {
  auto it = files_.find(number);
  if (it == files_.end()) {
    fail(basic_error::kBadFileNameOrNumber, std::string(what) + " #" + std::to_string(number));
    return nullptr;
  }
  return &it->second;
}

// The result always has count bytes, all zero on failure. Position 5 with a count of 4 reads the
// file offsets 4 to 7; a position of 0 or less goes on from the current place.
std::string BasicFiles::get(int number, int64_t position, size_t count) {
  std::string out(count, '\0');
  File* f = find(number, "GET");
  if (!f) return out;
  if (f->mode != Mode::Binary) {
    fail(basic_error::kBadFileMode, "GET #" + std::to_string(number));
    return out;
  }
  if (position > 0) dos_.seek(f->handle, position - 1, 0);
  int64_t n = dos_.read(f->handle, out.data(), static_cast<int64_t>(count));
  if (n < 0) {
    fail(basic_error::kDeviceIoError, "GET #" + std::to_string(number));
    return std::string(count, '\0');
  }
  if (static_cast<size_t>(n) < count) {
    // Past the end: the missing bytes read as zero and the position still moves on.
    f->pastEnd = true;
    // With 10 bytes asked for and 4 read, this moves 6 further.
    dos_.seek(f->handle, static_cast<int64_t>(count) - n, 1);
  }
  return out;
}

void BasicFiles::put(int number, int64_t position, std::string_view bytes) {
  File* f = find(number, "PUT");
  if (!f) return;
  if (f->mode != Mode::Binary) return fail(basic_error::kBadFileMode, "PUT #" + std::to_string(number));
  if (position > 0) dos_.seek(f->handle, position - 1, 0);
  // A DOS write of zero bytes cuts the file off at the current position, so empty data must not
  // reach it.
  if (bytes.empty()) return;
  int64_t n = dos_.write(f->handle, bytes.data(), static_cast<int64_t>(bytes.size()));
  if (n < 0) return fail(basic_error::kDeviceIoError, "PUT #" + std::to_string(number));
  if (static_cast<size_t>(n) < bytes.size()) return fail(basic_error::kDiskFull, "PUT #" + std::to_string(number));
}

void BasicFiles::seek(int number, int64_t position) {
  File* f = find(number, "SEEK");
  if (!f) return;
  if (position < 1) return fail(basic_error::kBadRecordNumber, "SEEK #" + std::to_string(number));
  // The buffered bytes belong to the old position; left in place, they would be read before those
  // at the new one.
  f->readAhead.clear();
  f->pastEnd = false;
  dos_.seek(f->handle, position - 1, 0);
}

int BasicFiles::fillReadAhead(File& f) {
  char buf[512];
  int64_t n = dos_.read(f.handle, buf, sizeof buf);
  if (n > 0) f.readAhead.append(buf, static_cast<size_t>(n));
  return static_cast<int>(n);
}

std::string BasicFiles::lineInput(int number) {
  File* f = find(number, "LINE INPUT");
  if (!f) return {};
  if (f->mode != Mode::Input) {
    fail(basic_error::kBadFileMode, "LINE INPUT #" + std::to_string(number));
    return {};
  }
  while (f->readAhead.find('\n') == std::string::npos) {
    if (fillReadAhead(*f) <= 0) break;
  }
  // A lone Ctrl-Z marks the end of a DOS text file.
  if (auto z = f->readAhead.find('\x1A'); z != std::string::npos) f->readAhead.resize(z);
  if (f->readAhead.empty()) {
    fail(basic_error::kInputPastEnd, "LINE INPUT #" + std::to_string(number));
    return {};
  }
  size_t nl = f->readAhead.find('\n');
  std::string line = f->readAhead.substr(0, nl);
  // "AB\r\nCD" gives "AB" and leaves "CD". The next call finds no line feed, so npos takes the
  // whole rest as the last line.
  f->readAhead.erase(0, nl == std::string::npos ? std::string::npos : nl + 1);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

double BasicFiles::inputNumber(int number) {
  File* f = find(number, "INPUT");
  if (!f) return 0;
  if (f->mode != Mode::Input) {
    fail(basic_error::kBadFileMode, "INPUT #" + std::to_string(number));
    return 0;
  }
  // Skip blanks and line ends before the field.
  while (true) {
    if (f->readAhead.empty() && fillReadAhead(*f) <= 0) {
      fail(basic_error::kInputPastEnd, "INPUT #" + std::to_string(number));
      return 0;
    }
    size_t skip = f->readAhead.find_first_not_of(" \t\r\n");
    if (skip == std::string::npos) {
      f->readAhead.clear();
      continue;
    }
    f->readAhead.erase(0, skip);
    break;
  }
  // A field may run over the end of a block, so blocks are added until a separator shows up or the
  // file ends.
  while (f->readAhead.find_first_of(",\r\n") == std::string::npos && fillReadAhead(*f) > 0) {
  }
  size_t end = f->readAhead.find_first_of(",\r\n");
  std::string field = f->readAhead.substr(0, end);
  f->readAhead.erase(0, end == std::string::npos ? std::string::npos : end + 1);
  // A field ended by a carriage return leaves the line feed of the pair, which goes too.
  // "12,34\r\n" gives 12, then 34, and nothing is left.
  if (f->readAhead.size() && f->readAhead[0] == '\n') f->readAhead.erase(0, 1);
  // With two commas in a row the field is empty; field[0] is then the terminating null, and strtod
  // gives 0.
  if (field[0] == '\x1A') {
    fail(basic_error::kInputPastEnd, "INPUT #" + std::to_string(number));
    return 0;
  }
  return std::strtod(field.c_str(), nullptr);
}

void BasicFiles::print(int number, std::string_view text, bool newline) {
  File* f = find(number, "PRINT");
  if (!f) return;
  if (f->mode != Mode::Output && f->mode != Mode::Append)
    return fail(basic_error::kBadFileMode, "PRINT #" + std::to_string(number));
  std::string data(text);
  if (newline) data += "\r\n";
  int64_t n = dos_.write(f->handle, data.data(), static_cast<int64_t>(data.size()));
  if (n < 0) return fail(basic_error::kDeviceIoError, "PRINT #" + std::to_string(number));
  if (static_cast<size_t>(n) < data.size()) return fail(basic_error::kDiskFull, "PRINT #" + std::to_string(number));
}

// A binary file is at its end once a GET came up short, an input file when no bytes are left or
// Ctrl-Z is next, which may take a read to find out. Files open for output always report the end.
bool BasicFiles::eof(int number) {
  File* f = find(number, "EOF");
  if (!f) return true;
  if (f->mode == Mode::Binary) return f->pastEnd;
  if (f->mode != Mode::Input) return true;
  if (f->readAhead.empty()) fillReadAhead(*f);
  return f->readAhead.empty() || f->readAhead[0] == '\x1A';
}

int64_t BasicFiles::lof(int number) {
  File* f = find(number, "LOF");
  if (!f) return 0;
  int64_t size = dos_.size(f->handle);
  return size < 0 ? 0 : size;
}

int64_t BasicFiles::loc(int number) {
  File* f = find(number, "LOC");
  if (!f) return 0;
  int64_t pos = dos_.seek(f->handle, 0, 1);
  // After a 12-byte line of a 100-byte file DOS stands at 100 with 88 bytes still buffered, so the
  // result is 12.
  return pos < 0 ? 0 : pos - static_cast<int64_t>(f->readAhead.size());
}

void BasicFiles::kill(std::string_view name) {
  std::string what = "KILL \"" + std::string(name) + "\"";
  char drive;
  std::vector<std::string> parts;
  bool rooted;
  if (!splitDosName(name, drive, parts, rooted) || parts.empty())
    return fail(basic_error::kBadFileName, what);
  int r = dos_.remove(name);
  // DOS failures are negative, and basicErrorForDos() wants the plain code.
  if (r < 0) fail(basicErrorForDos(-r), what);
}

}  // namespace q9
