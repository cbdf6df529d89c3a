#pragma once
// The language's numbered files (OPEN ... AS #n) on top of the DOS handles.
//
// Failures are reported through `raise` with the language's error numbers; when `raise` returns
// (a trap that resumes with the next statement), the operation gives a neutral result.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/dosfs.h"

namespace q9 {

class BasicFiles {
 public:
  enum class Mode { Input, Output, Append, Binary };
  using RaiseFn = std::function<void(int code, const std::string& what)>;

  BasicFiles(DosFileSystem& dos, RaiseFn raise) : dos_(dos), raise_(std::move(raise)) {}

  // OPEN name FOR mode AS #number. Binary creates a missing file; Input needs an existing one;
  // Output creates or empties; Append creates or goes to the end.
  void open(int number, std::string_view name, Mode mode);
  void close(int number);
  void closeAll();
  bool isOpen(int number) const { return files_.count(number) != 0; }

  // GET #n, [position], count bytes (positions count from 1). Past the end the bytes are zero.
  std::string get(int number, int64_t position, size_t count);
  std::string get(int number, size_t count) { return get(number, 0, count); }
  // PUT #n, [position], bytes. Writing over a longer file keeps its tail.
  void put(int number, int64_t position, std::string_view bytes);
  void put(int number, std::string_view bytes) { put(number, 0, bytes); }
  void seek(int number, int64_t position);

  // LINE INPUT #n: one line without its line end; past the end of the file: error 62.
  std::string lineInput(int number);
  // INPUT #n for one number: skips blanks, reads the number at the start of the field.
  double inputNumber(int number);
  // PRINT #n: the bytes, then CR LF unless `newline` is false.
  void print(int number, std::string_view text, bool newline = true);

  bool eof(int number);
  int64_t lof(int number);
  int64_t loc(int number);

  // KILL name.
  void kill(std::string_view name);

 private:
  struct File {
    int handle = 0;
    Mode mode = Mode::Binary;
    bool pastEnd = false;
    std::string readAhead;  // text input buffered from the handle
  };
  File* find(int number, const char* what);
  void fail(int code, const std::string& what) { raise_(code, what); }
  int fillReadAhead(File& f);

  DosFileSystem& dos_;
  RaiseFn raise_;
  std::map<int, File> files_;
};

// The language's error number for a DOS error of an open, create or delete.
int basicErrorForDos(int dosError);

}  // namespace q9
