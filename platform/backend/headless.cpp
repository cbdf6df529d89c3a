/*
 * Answers the machine's calls with empty bodies and fixed values, so a run gets no host events,
 * waits or sound from here.
 */
#include "platform/backend/backend.h"

#include "platform/sound/audio_out.h"

namespace q9 {
namespace {

class HeadlessBackend final : public Backend {
 public:
  // Returns at once even for a sleep of -1, and never throws RunEnded.
  void breathe(Machine&, bool, int64_t) override {}
  bool sleeps() const override { return false; }
  void retrace(Machine&) override {}
  void finish(Machine&) override {}
  bool windowed() const override { return false; }
  std::unique_ptr<AudioDevice> openAudio(int, AudioRing&) override { return nullptr; }
};

}  // namespace

std::unique_ptr<Backend> makeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace q9
