#pragma once
// What the fuzz targets share: one headless machine on the virtual clock in a directory of its
// own, kept for the whole fuzzing run, and the files each input is written into.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/part_program.h"
#include "platform/machine.h"

namespace q9::fuzz {

inline const std::filesystem::path& gameDirectory() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("q9fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

inline Machine& machine(const Profile& profile = Profile{}) {
  static ProgramRegistry programs;
  static std::unique_ptr<Machine> m = [&] {
    MachineConfig c;
    c.profile = profile;
    c.profile.date = CalendarDate{1994, 3, 15};
    c.profile.timeOfDay = 10 * 3600;
    c.headless = true;
    c.clock = Clock::Kind::Virtual;
    c.scripted = true;
    c.terminal = false;
    c.currentDirectory = gameDirectory();
    return std::make_unique<Machine>(std::move(c), programs);
  }();
  return *m;
}

inline void writeFile(const std::string& name, std::string_view bytes) {
  std::ofstream out(gameDirectory() / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string_view asText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A part program with nothing of its own, in either layout.
class BarePart : public PartProgram {
 public:
  explicit BarePart(SlotLayout layout = SlotLayout::EpisodeOne) : layout_(layout) {}
  SlotLayout slotLayout() const override { return layout_; }
  void dispatch() override {}
  // The readers these targets drive say no lines.
  void playerSay(std::string_view) override {}
  void otherSay(std::string_view) override {}
  void playerSayOffscreen(std::string_view) override {}

 private:
  SlotLayout layout_;
};

}  // namespace q9::fuzz
