#pragma once
// Creative Voice files: the 26-byte header, one block of 8-bit unsigned PCM, the terminator.
// The trial's lines are spoken by espeak-ng (Dutch, the judge lower than the hero); the sound
// effects are synthesised.

#include <cstdint>
#include <string>
#include <vector>

#include "data/inventory.h"

namespace q9::data {

// 256 - 1000000 / rate: 166 is 11111 samples a second.
inline constexpr int kVoiceTimeConstant = 166;
inline constexpr double kVoiceRate = 1000000.0 / (256 - kVoiceTimeConstant);

std::vector<uint8_t> vocFile(const std::vector<uint8_t>& samples, int timeConstant);

// The file for one voice of voices(). `espeak` is the program that speaks, `work` a directory
// for its WAV files.
std::vector<uint8_t> voiceFile(const VoiceSpec& voice, const std::string& espeak,
                               const std::string& work);

}  // namespace q9::data
