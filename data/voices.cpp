/*
 * Makes the bytes of one sound file from a voice specification. A voice with text is spoken by an
 * outside program into a WAV file, which is read back and resampled; one without text is
 * synthesised straight at the target rate. Both paths meet as float samples, which are scaled to
 * bytes, padded to the wanted length and wrapped in the file format. Errors leave as exceptions.
 */
#include "data/voices.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace q9::data {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Runs a program with its arguments (no shell) and waits for it.
void runProgram(const std::vector<std::string>& args) {
  // The pointers lead into the strings of args, which outlive the call; the null entry ends the
  // list, as posix_spawnp requires.
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("cannot start " + args[0] + " (install it: scripts/install-deps.sh)");
  int status = 0;
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(args[0] + " failed");
}

// The 16-bit mono samples of a WAV file, and its rate.
std::vector<float> readWav(const std::string& path, int& rate) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> f((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u32 = [&](size_t p) {
    return uint32_t(f[p]) | uint32_t(f[p + 1]) << 8 | uint32_t(f[p + 2]) << 16 |
           uint32_t(f[p + 3]) << 24;
  };
  if (f.size() < 12 || std::memcmp(f.data(), "RIFF", 4) != 0 ||
      std::memcmp(f.data() + 8, "WAVE", 4) != 0)
    throw std::runtime_error(path + " is not a WAV file");
  std::vector<float> samples;
  int channels = 1, bits = 16;
  rate = 22050;
  size_t p = 12;
  while (p + 8 <= f.size()) {
    uint32_t size = u32(p + 4);
    size_t body = p + 8;
    if (std::memcmp(&f[p], "fmt ", 4) == 0 && body + 16 <= f.size()) {
      channels = f[body + 2] | f[body + 3] << 8;
      rate = int(u32(body + 4));
      bits = f[body + 14] | f[body + 15] << 8;
    } else if (std::memcmp(&f[p], "data", 4) == 0) {
      size_t end = std::min(f.size(), body + size_t(size));
      if (bits != 16 || channels < 1) throw std::runtime_error(path + ": not 16-bit PCM");
      // One step is a whole frame, of which only the first channel is kept; an incomplete last
      // frame is dropped.
      for (size_t q = body; q + 2 * size_t(channels) <= end; q += 2 * size_t(channels))
        samples.push_back(float(int16_t(uint16_t(f[q] | f[q + 1] << 8))) / 32768.0f);
      break;
    }
    // Chunk bodies are padded to an even length: a size of 5 moves p on by 6.
    p = body + size + (size & 1);
  }
  return samples;
}

std::vector<float> resample(const std::vector<float>& in, double from, double to) {
  // A little smoothing first, as the new rate is about half the old one.
  std::vector<float> smooth(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    float a = i > 0 ? in[i - 1] : in[i], c = i + 1 < in.size() ? in[i + 1] : in[i];
    smooth[i] = 0.25f * a + 0.5f * in[i] + 0.25f * c;
  }
  std::vector<float> out;
  double step = from / to;
  // Linear interpolation. From 22050 to 11111 the step is about 1.98, so the second output takes 2
  // % of sample 1 and 98 % of sample 2. The bound keeps i + 1 inside; fewer than two samples give
  // an empty result.
  for (double t = 0; t + 1 < double(smooth.size()); t += step) {
    size_t i = size_t(t);
    double f = t - double(i);
    out.push_back(float(smooth[i] * (1 - f) + smooth[i + 1] * f));
  }
  return out;
}

std::vector<uint8_t> toUnsigned8(const std::vector<float>& s, double seconds) {
  // The floor keeps silence from dividing by zero.
  float peak = 0.0001f;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  float gain = 0.85f / peak;
  std::vector<uint8_t> out;
  out.reserve(s.size());
  // The loudest sample comes out 108 away from the middle (0.85 * 127 rounded), at 236 or 20, so
  // the clamp is only a guard.
  for (float v : s) out.push_back(uint8_t(std::clamp(128 + int(std::lround(v * gain * 127)), 1, 255)));
  // A sound longer than wanted is not cut; a shorter one ends in silence, whose byte is 128.
  size_t want = size_t(seconds * kVoiceRate);
  if (out.size() < want) out.resize(want, 128);  // as long as its subtitle is shown
  return out;
}

class Noise {
 public:
  explicit Noise(uint32_t seed) : s_(seed) {}
  // The state wraps modulo 2^32. The shift drops the low 8 bits, the least random ones of such a
  // generator, and the division brings the signed 24-bit rest into -1 to just under 1.
  float next() {
    s_ = s_ * 1664525u + 1013904223u;
    return float(int32_t(s_) >> 8) / float(1 << 23);
  }

 private:
  uint32_t s_;
};

// The fly-by of the intro: noise through a filter that opens and closes.
std::vector<float> whoosh(double seconds) {
  Noise n(35);
  int count = int(seconds * kVoiceRate);
  std::vector<float> out(static_cast<size_t>(count));
  float low = 0, band = 0;
  for (int i = 0; i < count; ++i) {
    double t = double(i) / count;
    // Squared below, the sine is 0 at the start and 1 halfway, so the cutoff rises from 0.02 to
    // 0.27 and falls back together with the loudness.
    double env = std::sin(kPi * t);
    env *= env;
    float cutoff = float(0.02 + 0.25 * env);
    low += cutoff * (n.next() - low);
    band += 0.5f * (low - band);
    out[size_t(i)] = float((low - 0.5 * band) * env);
  }
  return out;
}

// The ending: a chord that falls away into the distance.
std::vector<float> farewell(double seconds) {
  int count = int(seconds * kVoiceRate);
  std::vector<float> out(static_cast<size_t>(count));
  const double base[] = {523.25, 659.25, 783.99, 1046.5};
  double phase[4] = {};
  for (int i = 0; i < count; ++i) {
    double t = double(i) / kVoiceRate;
    // The pitch factor falls from 1 to 0.5^1.5, about 0.35: the lowest note starts at 523 Hz and
    // ends near 185 Hz.
    double fall = std::pow(0.5, t / seconds * 1.5);
    double v = 0;
    for (int k = 0; k < 4; ++k) {
      // The phase is summed sample by sample because the frequency changes; multiplying the
      // current frequency by t would give the wrong pitch.
      phase[k] += 2 * kPi * base[k] * fall / kVoiceRate;
      v += std::sin(phase[k] + 0.3 * std::sin(phase[k] * 0.5)) / (k + 1);
    }
    // A rise over the first 0.05 s times a quadratic fade to zero, so neither edge clicks.
    double env = std::min(1.0, t * 20) * std::pow(1.0 - double(i) / count, 2.0);
    out[size_t(i)] = float(v * env);
  }
  return out;
}

// The blast at the gate: a crack and a long rumble.
std::vector<float> blast(double seconds) {
  Noise n(23);
  int count = int(seconds * kVoiceRate);
  std::vector<float> out(static_cast<size_t>(count));
  float low = 0, lower = 0;
  for (int i = 0; i < count; ++i) {
    double t = double(i) / kVoiceRate;
    float noise = n.next();
    // Two low-pass steps in a row: lower follows low, which follows the noise.
    low += 0.08f * (noise - low);
    lower += 0.03f * (low - lower);
    double crack = t < 0.03 ? noise * (1 - t / 0.03) : 0;
    double env = std::exp(-t * 3.0);
    out[size_t(i)] = float(crack + (2.5 * lower + 0.6 * low) * env);
  }
  return out;
}

// The lamp breaking: a bright crash and tinkling glass.
std::vector<float> crash(double seconds) {
  Noise n(7);
  int count = int(seconds * kVoiceRate);
  std::vector<float> out(static_cast<size_t>(count));
  float prev = 0;
  const double pings[] = {2637, 3136, 2349, 3520, 2794};
  for (int i = 0; i < count; ++i) {
    double t = double(i) / kVoiceRate;
    float noise = n.next();
    float high = noise - prev;  // the bright part of the noise
    prev = noise;
    double v = high * std::exp(-t * 9.0);
    for (int k = 0; k < 5; ++k) {
      // The pings start at 0.05, 0.16, 0.27, 0.38 and 0.49 s, each with its sine at zero; a
      // shorter sound loses the later ones.
      double start = 0.05 + 0.11 * k;
      if (t > start) v += 0.25 * std::sin(2 * kPi * pings[k] * (t - start)) * std::exp(-(t - start) * 14);
    }
    out[size_t(i)] = float(v);
  }
  return out;
}

// The cable hitting the guard: a dull thud.
std::vector<float> blow(double seconds) {
  Noise n(6);
  int count = int(seconds * kVoiceRate);
  std::vector<float> out(static_cast<size_t>(count));
  double phase = 0;
  for (int i = 0; i < count; ++i) {
    double t = double(i) / kVoiceRate;
    double f = 60 + 120 * std::exp(-t * 30);
    phase += 2 * kPi * f / kVoiceRate;
    double click = t < 0.01 ? n.next() * (1 - t / 0.01) : 0;
    out[size_t(i)] = float(std::sin(phase) * std::exp(-t * 12) + 0.5 * click);
  }
  return out;
}

// A voice without text is found by its name, so a new effect needs a branch here as well as its
// own function.
std::vector<float> effect(const VoiceSpec& v) {
  std::string_view name = v.name;
  if (name == "q9_35.dat") return whoosh(v.seconds);
  if (name == "q9_34.dat") return farewell(v.seconds);
  if (name == "q9_23.dat") return blast(v.seconds);
  if (name == "q9_7.dat") return crash(v.seconds);
  if (name == "q9_6.dat") return blow(v.seconds);
  throw std::logic_error("no sound for " + std::string(name));
}

}  // namespace

std::vector<uint8_t> vocFile(const std::vector<uint8_t>& samples, int timeConstant) {
  static constexpr char kMagic[] = "Creative Voice File\x1A";
  std::vector<uint8_t> f(kMagic, kMagic + 20);
  f.reserve(samples.size() + 40);
  auto put16 = [&](int v) {
    f.push_back(uint8_t(v & 0xFF));
    f.push_back(uint8_t((v >> 8) & 0xFF));
  };
  put16(26);                                 // the first block
  put16(0x010A);                             // version 1.10
  // The complement of the version plus 0x1234, kept to 16 bits: 0x1129 here.
  put16((~0x010A + 0x1234) & 0xFFFF);        // its check word
  // The length counts the two bytes before the samples too: 1000 samples give 1002, written EA 03
  // 00. Its three bytes limit the block to 16777213 samples.
  size_t length = samples.size() + 2;
  f.push_back(1);                            // sound data
  f.push_back(uint8_t(length & 0xFF));
  f.push_back(uint8_t((length >> 8) & 0xFF));
  f.push_back(uint8_t((length >> 16) & 0xFF));
  f.push_back(uint8_t(timeConstant));
  f.push_back(0);                            // 8-bit unsigned PCM
  f.insert(f.end(), samples.begin(), samples.end());
  f.push_back(0);                            // terminator
  return f;
}

std::vector<uint8_t> voiceFile(const VoiceSpec& voice, const std::string& espeak,
                               const std::string& work) {
  std::vector<float> sound;
  if (voice.text.empty()) {
    sound = effect(voice);
  } else {
    std::string wav = work + "/" + std::string(voice.name) + ".wav";
    // The judge speaks low and slow, the hero higher; a line that comes out much longer than
    // its subtitle is shown is spoken again a little faster.
    int speed = voice.judge ? 138 : 150;
    int rate = 0;
    std::vector<float> raw;
    // At most two tries: the second overwrites the WAV file and is kept whatever its length.
    for (int attempt = 0; attempt < 2; ++attempt) {
      runProgram({espeak, "-v", "nl", "-p", voice.judge ? "15" : "62", "-s", std::to_string(speed),
                  "-w", wav, std::string(voice.text)});
      raw = readWav(wav, rate);
      if (raw.empty()) throw std::runtime_error(wav + " holds no sound");
      double seconds = double(raw.size()) / rate;
      if (seconds <= voice.seconds * 1.15) break;
      // At speed 150, 3 s of speech for a 2 s subtitle raises it to 225; the cap is 240.
      speed = std::min(240, int(speed * seconds / voice.seconds));
    }
    sound = resample(raw, rate, kVoiceRate);
  }
  return vocFile(toUnsigned8(sound, voice.seconds), kVoiceTimeConstant);
}

}  // namespace q9::data
