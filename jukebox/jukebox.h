#pragma once
// JUKEBOX: ten of the game's tunes from a menu on the text screen, one at a time or all in a
// row, through the resident FM music driver. It is started on its own with its token; it reads
// no hand-over line, no settings file and no "BLASTER", writes no file and starts no program.
//
// While a tune plays: S or Esc stops it, P pauses, V resumes, Left and Right transpose it down
// and up by a semitone from 0 for each tune.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/program.h"

namespace q9 {

class Machine;
class SoundBlaster;
class TextScreen;

// The jukebox's word on its command line: "J", the byte 255 and "B", anywhere in the tail.
inline constexpr std::string_view kJukeboxToken{"J\xFF" "B", 3};

class Jukebox : public Program {
 public:
  static constexpr uint32_t kMusicBufferBytes = 131072;  // 128 x 512 words
  static constexpr int kCardPort = 0x220;                // the only port it looks at

  void run(Machine& machine) override;

  // The main flow: the token, then menu and tunes until Esc at the menu.
  void runJukebox();
  // The menu drawn on a cleared screen.
  void drawMenu();
  // Waits for a menu key (lower case): "1" to "9", "a", "b" or Esc; every other key is dropped.
  std::string readMenuKey();
  // The line of the tune table (0 to 9) whose key this is, in either case; -1 for none.
  static int tuneIndexFor(std::string_view key);
  // Card, music driver, file and version; plays the tune when all are there.
  void playTune();
  // 1 when the whole file is in the music buffer, else 0 with the message.
  int loadFileToMemory(std::string name);
  // Starts the tune in the music buffer and waits while it plays.
  void playSong();
  // Polls the music driver's status and takes the keys while the tune plays.
  void waitWhilePlaying();

  // ---- module state ----
  std::string lastKey;
  std::string tuneFile;
  int playAllCounter = 0;  // 0 a single tune, 1 to 10 during the play-all run
  uint16_t musicBuffer = 0;
  uint32_t statusByte = 0;            // the jukebox's own byte, where the driver writes its status
  uint32_t previousStatusAddress = 0;  // where the driver wrote before the detection

 private:
  Machine& machine() const { return *machine_; }
  TextScreen& text() const;
  SoundBlaster& sound() const;
  // The driver found, with its status pointed at the jukebox's own byte.
  bool fmDetect();

  Machine* machine_ = nullptr;
};

void registerJukebox(ProgramRegistry& registry);

}  // namespace q9
