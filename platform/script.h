#pragma once
// A scripted player (Q9_INPUT): one event a line, run in order, each after the one before it
// has been consumed by the program.
//
//   click X Y     left button at (X,Y): held until the program has read it down once, then
//                 released; consumed when the program has seen it up again
//   rclick X Y    the same with the right button
//   move X Y      the mouse to (X,Y)
//   key K         one key (a character, or Esc, Enter, Backspace, Tab, Left, Right, Up, Down,
//                 Home, End, PgUp, PgDn, Ins, Del, F1..F10); consumed when the program takes it
//   type TEXT     the characters of TEXT as keys, one after the other
//   press K       a key as `key` gives it, consumed as soon as it is in the keyboard buffer (or
//                 found the buffer full): the player goes on without waiting for the program
//   wait SECONDS  nothing happens for that long on the machine's clock
//   shot NAME     a screenshot NAME.png
//   file NAME TEXT  the file NAME in the current drive's directory, made anew, holding TEXT
//                 (everything after the blank that follows NAME) as one DOS line, CR LF at
//                 its end; NAME is a plain file name: no drive, no directory, no wildcard
//   # ...         a comment; blank lines are skipped

#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace q9 {

struct ScriptEvent {
  enum class Kind { Click, RightClick, Move, Key, Wait, Shot, File };
  Kind kind;
  int x = 0, y = 0;
  Key key;
  double seconds = 0;
  std::string name;      // of a shot or a file
  std::string contents;  // a file's line
  bool waitTaken = true;  // Key: consumed once the program has taken it (else once pushed)
  int line = 0;          // where it stood in the script
  std::string text;      // as written there ("key x" for each character of a "type")
};

// What a script may ask for: coordinates that fit the mouse driver's words, a wait of at most
// about eleven days, and a screenshot name that leaves room for ".png" in a file name.
inline constexpr long kMinCoordinate = -32768, kMaxCoordinate = 32767;
inline constexpr double kMaxWaitSeconds = 1000000;
inline constexpr size_t kMaxShotName = 251;

// Parses a script; throws ConfigError naming the line of a bad event.
std::vector<ScriptEvent> parseScript(std::string_view text);

}  // namespace q9
