#pragma once
// What every program of the game that is built on the engine shares: the machine it runs on,
// the settings and sound flags, the hand-over line, the buffers charged against DOS memory, and
// the small routines for tunes, voices, waits, chance, the palette and outlined text.
//
// The part programs build on PartProgram (part_program.h); the start program and the
// court-and-escape program build on this class directly and take the routines they use.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/formats.h"
#include "engine/tables.h"
#include "platform/kit/kit.h"
#include "platform/log.h"
#include "platform/program.h"

namespace q9 {

class Machine;
class SoundBlaster;

// One buffer that a program allocates at its start: its name and its size in bytes.
struct BufferSpec {
  const char* name;
  uint32_t bytes;
};
// Sizes as the old declarations give them: arrays of 16-bit words, and arrays of strings (a
// string costs its 4-byte descriptor there; the text itself lives elsewhere).
constexpr uint32_t wordArray(uint32_t elements) { return elements * 2; }
constexpr uint32_t stringArray(uint32_t elements) { return elements * 4; }

// The seconds passed since a first reading of the time of day, from later readings: each adds
// what passed since the one before, across midnight, so that a wait of a day or more ends too
// (readings come far more often than once a day).
class TimeOfDayWatch {
 public:
  static constexpr double kSecondsPerDay = 86400;
  explicit TimeOfDayWatch(double start) : last_(start) {}
  double passed(double now) {
    double step = now - last_;
    if (step < 0) step += kSecondsPerDay;  // the time of day starts again at midnight
    passed_ += step;
    last_ = now;
    return passed_;
  }

 private:
  double last_;
  double passed_ = 0;
};

class GameProgram : public Program {
 public:
  void run(Machine& machine) final;
  // Binds the program to a machine without running it (for a program's own tests).
  void attach(Machine& machine) { machine_ = &machine; }
  Machine& machine() const { return *machine_; }
  GraphicsKit& kit() const;
  SoundBlaster& sound() const;

  // ---- shared state ----
  std::string drivePath;  // "" or a drive letter and ":\"
  std::string iniPath;    // drivePath + "Q9.INI"
  int reducedEffects = 0;
  int entryCode = 0;
  std::string loadSlot = "0";
  int effectsOn = 0;
  int musicOn = 0;
  int speechOn = 0;
  int soundBlasterPresent = 0;  // -1 yes
  int fmDriverReady = 0;        // 1 yes
  int voiceDriverReady = 0;     // -1 yes
  int savedVideoMode = GraphicsKit::kTextMode;
  int lastErrorCode = 0;
  std::array<std::string, 5> saveSlotNames;
  Palette gamePalette{};
  SpriteBlock textBlock;
  std::vector<SpriteBlock> textBackgrounds = std::vector<SpriteBlock>(2);

  // ---- buffers ----
  static constexpr uint32_t kMusicBufferBytes = 131072;  // 128 x 512 words
  // Allocates from DOS memory; a buffer that does not fit raises "out of memory", which the
  // armed trap takes. A buffer named "MusicBuffer" becomes the tune buffer.
  uint16_t allocateBuffer(const BufferSpec& buffer);
  void allocateBuffers(std::span<const BufferSpec> buffers);
  // The segment of an allocated buffer; 0 when there is none of that name.
  uint16_t bufferSegment(std::string_view name) const;
  uint16_t musicBuffer = 0;  // segment of the tune buffer

  // ---- tunes, voices, waits, chance ----
  // Music plays only when the music flag, the card and the music driver all say so, bit by bit.
  bool musicGateOpen() const { return (musicOn & soundBlasterPresent & fmDriverReady) != 0; }
  // The scene's tune again from its start when the gate is open and the driver has stopped.
  void restartTuneIfEnded();
  // 1 when the whole file was read to segment:offset, else 0. A file larger than `capacity`
  // (when given) is refused, so that nothing is written past the buffer, and so is one shorter
  // than `minimum`.
  int loadFileToMemory(std::string name, uint16_t segment, uint16_t offset, int64_t capacity = -1,
                       int64_t minimum = 0);
  // A scene's tune: under the gate, loaded into the tune buffer and started. A tune that cannot
  // be loaded (missing, too large, shorter than its header) leaves the buffer holding none.
  void startTune(std::string_view name);
  // Starts the tune held at segment:offset (the tune buffer by default).
  void playSong(uint16_t segment, uint16_t offset = 0);
  void playSong() { playSong(musicBuffer); }
  // -1 when the voice file started playing, 0 otherwise.
  virtual int playVoiceFile(std::string_view name);
  void waitSeconds(double seconds);
  int randomBetween(int low, int high);

  // ---- palette and text ----
  virtual void loadGamePalette();
  void setPaletteRange(const Palette& palette, int first, int last, int step);
  // Draws a text with an outline (shadowColour 254) or a shadow and keeps the background under
  // it in textBackgrounds[slot]; with restore nonzero puts that background back instead.
  virtual void drawTextSaved(std::string_view text, int x, int y, int colour, int shadowColour,
                             int restore, int slot);
  // The ways the part programs draw a text: outlined (a figure's line: its colour over the
  // outline 254) or with the panel's shadow (the sentence and the menus' rows: 228 over 230),
  // each keeping its background in textBackgrounds[slot]; eraseText puts that background back.
  static constexpr int kTextOutline = 254;
  static constexpr int kPanelTextColour = 228, kPanelTextShadow = 230;
  void drawOutlinedText(std::string_view text, int x, int y, int colour, int slot = 1) {
    drawTextSaved(text, x, y, colour, kTextOutline, 0, slot);
  }
  void drawPanelText(std::string_view text, int x, int y, int slot = 1) {
    drawTextSaved(text, x, y, kPanelTextColour, kPanelTextShadow, 0, slot);
  }
  void eraseText(std::string_view text, int x, int y, int slot = 1) { drawTextSaved(text, x, y, 0, 0, 1, slot); }
  // An outlined text drawn again where it stands, over whatever was drawn over it since; its
  // saved background stays as it was.
  void redrawOutlinedText(std::string_view text, int x, int y, int colour) { putText(text, x, y, colour, kTextOutline); }

  // ---- settings and files ----
  // Reads the settings file at iniPath: the three sound bytes and, with `names`, the slot
  // names. Gives how many of its bytes were there (0 when it is missing); what is missing is
  // left as it was.
  size_t readSettingsFile(bool names = true);
  // The sound settings that a short or missing settings file lacks (`bytesRead` of its first
  // three came), as the start program writes a new file: on when a card with its music driver
  // answered, else off; a missing driver's marker 10 stays. Call after setUpSoundBlaster.
  void fillMissingSoundSettings(size_t bytesRead);
  // The start-up's machine steps after the settings file: the adapter and processor tests, the
  // video mode to restore at the hand-over, the mouse, the card and its drivers, and the sound
  // settings the file lacked.
  void setUpMachine(size_t settingsBytesRead);
  // Rewrites the settings file whole, through a temporary file beside it.
  void writeSettingsFile();
  // The settings file's bytes as the game stands.
  std::string settingsBytes() const;
  // A file's bytes, or nothing when it cannot be opened; a missing file is not created.
  std::optional<std::string> readFileBytes(std::string_view name);
  // The palette bank's bytes; a bank that is missing or short of its five palettes is named on
  // standard error (once a run), since its colours stay black without a word on the screen.
  std::optional<std::string> readPaletteBank();
  // Writes a temporary file beside `name` and renames it over, so that a failure never leaves
  // half a file: 0, or the language's error number when the file could not be replaced (the
  // old file is then as it was).
  int replaceFile(std::string_view name, std::string_view bytes);
  // The two steps of replaceFile. The temporary file of a name: the same name with the
  // extension "$$$", in the same directory.
  static std::string temporaryFileName(std::string_view name);
  // The bytes whole into the temporary file of `name`: 0, or the error number (no temporary
  // file is left then).
  int writeTemporaryFile(std::string_view name, std::string_view bytes);
  // The temporary file of `name` renamed over it: 0, or the error number (the temporary file
  // is removed then, and `name` is as it was).
  int renameTemporaryOver(std::string_view name);
  // A save that was cut short (the power went, the run was killed) between writing its files
  // and renaming them: a whole temporary settings file finishes the save it belongs to, the
  // slot's temporary file first when it is still there; a partial one is removed with every
  // slot's temporary file, and the save is undone. Call when the drive is known, before the
  // settings file is read. Nothing is reported: a drive that cannot be changed keeps its files.
  void finishInterruptedSave();
  // The same; a failure raises the language's error.
  void writeFileAtomically(std::string_view name, std::string_view bytes);

  // ---- hand-over ----
  // Takes the hand-over line from the text screen: drive, ReducedEffects, EntryCode, LoadSlot.
  // False when there is none.
  bool takeHandOverLine();
  // "Typ Q-9 om het spel te starten!" in colour 12, and the program ends.
  [[noreturn]] void refuseWithoutHandOver();
  // The sound card: base port from "BLASTER", card, music driver, voice driver.
  void setUpSoundBlaster();
  // Stops the voice driver, restores the video mode, stops the music and leaves the mouse mode.
  void shutDownDrivers();
  // Prints the hand-over line at row 10 in colour 0 and starts the program; when that program is
  // not there and programInsteadOf names one, that one is started with the same line.
  [[noreturn]] void printHandOverLineAndStart(std::string_view program, char driveByte,
                                              bool lineEnd = true);
  // The program that takes the game when `missing` is not there; empty: none, and the run ends
  // with the report of a missing program.
  virtual std::string_view programInsteadOf(std::string_view missing) const {
    (void)missing;
    return {};
  }

  // ---- the event log ----
  void logEvent(std::string_view event, std::initializer_list<EventLog::Field> fields);
  void logSay(std::string_view who, std::string_view text);

 protected:
  // The program's own flow; `run` binds the machine and calls it.
  virtual void main() = 0;

 private:
  // The text's outline (shadowColour 254) or shadow, then the text, over the screen.
  void putText(std::string_view text, int x, int y, int colour, int shadowColour);

  Machine* machine_ = nullptr;
  std::vector<std::pair<std::string, uint16_t>> buffers_;
  uint32_t randomState_ = 327680;
  int voiceHandle_ = 0;
};

// The block a piece is cut into: the row's own store routine, or the program's store(store,
// frame) for a row that names its store by an enum.
template <class P, class Piece>
SpriteBlock& pieceStore(P& program, const Piece& c) {
  if constexpr (std::is_invocable_r_v<SpriteBlock&, decltype(c.store), P&, int>)
    return c.store(program, c.frame);
  else
    return program.store(c.store, c.frame);
}

// Cuts every piece of a table into its store, showing each sheet at (0,0)
// when the table comes to it; `shown` is a sheet already on the screen. A sheet that is
// missing draws nothing: its pieces then hold what the screen showed.
template <class P, class Table>
void cutSheetPieces(P& program, const Table& pieces, std::string_view shown = {}) {
  auto& kit = program.kit();
  for (const auto& c : pieces) {
    if (c.sheet != shown) {
      kit.showGif(c.sheet, 0, 0);
      shown = c.sheet;
    }
    kit.getBlock(c.rect.x1, c.rect.y1, c.rect.x2, c.rect.y2, pieceStore(program, c));
  }
}


}  // namespace q9
