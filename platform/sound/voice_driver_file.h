#pragma once
// The file that stands for the voice driver in memory ("CT-VOICE.DRV" in the data set).
//
// The start program loads this file into a DOS memory block and hands its segment to the
// voice driver calls; `SoundBlaster::voiceDriverInit` answers 0 only when that block holds
// exactly these bytes, so a missing, short or foreign file means "no voice driver", as it did
// when the real driver file was missing or damaged. The voices themselves are played by the
// sound card emulation; the file holds no code.

#include <string_view>

namespace q9 {

inline constexpr char kVoiceDriverFileBytes[] =
    "Q-9 VOICE DRIVER STAND-IN 1.0\r\n"
    "The sound card of this machine plays voices from memory by itself;\r\n"
    "this file only tells the start program that the voice driver is installed.\r\n"
    "\x1a";

// The file's exact bytes (without a terminating zero).
constexpr std::string_view voiceDriverFile() {
  return std::string_view(kVoiceDriverFileBytes, sizeof kVoiceDriverFileBytes - 1);
}

}  // namespace q9
