#pragma once
// Run-time errors and the ways a program's run can end.
//
// The programs were written in a BASIC whose run-time errors go to an armed error trap or,
// with none armed, stop the program with a report. These types carry that control flow through
// the C++ stack: a program that starts another, ends, or fails unwinds to Machine::run.

#include <stdexcept>
#include <string>

namespace q9 {

// The language's error numbers, as the programs' traps see them.
namespace basic_error {
inline constexpr int kIllegalFunctionCall = 5;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kBadFileNameOrNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kBadFileMode = 54;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kDeviceIoError = 57;
inline constexpr int kFileAlreadyExists = 58;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEnd = 62;
inline constexpr int kBadRecordNumber = 63;
inline constexpr int kBadFileName = 64;
inline constexpr int kTooManyFiles = 67;
inline constexpr int kDeviceUnavailable = 68;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kDiskNotReady = 71;
inline constexpr int kPathFileAccessError = 75;
inline constexpr int kPathNotFound = 76;
}  // namespace basic_error

// The exit status of a run, for whoever started it: an end, a failure, or one of the game's
// refusals to run.
namespace exit_status {
inline constexpr int kEnded = 0;         // the player quit, or the run ended idle or closed
inline constexpr int kRunTimeError = 1;  // a run-time error that no trap took
inline constexpr int kNoProgram = 2;     // a program that is not there, or a bad setting
inline constexpr int kNotStarted = 3;    // started by hand: no hand-over line, no launch token
inline constexpr int kOutOfMemory = 4;   // too little memory for the program's buffers
inline constexpr int kMachineLacks = 5;  // no VGA, no mouse, or a processor below a 386
}  // namespace exit_status

// A short English description of an error number, for reports.
const char* basicErrorText(int code);

// A run-time error that no trap took: ends the run with exit status 1.
struct RuntimeError : std::runtime_error {
  RuntimeError(int code, std::string what)
      : std::runtime_error(std::move(what)), code(code) {}
  int code;
};

// Thrown by Machine::startProgram: the running program unwinds and the named one starts.
struct ProgramStart {
  std::string name;
  std::string tail;
};

// Thrown by Machine::endProgram: the program ended normally (END, SYSTEM).
struct ProgramExit {
  int status = 0;
};

// Thrown when the run ends from outside the program: the input script went idle, the window
// was closed.
struct RunEnded {
  std::string reason;  // "idle" or "closed"
  std::string detail;
};

// A bad setting in the environment (Q9_MACHINE, Q9_CLOCK, ...): reported before any program runs.
struct ConfigError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace q9
