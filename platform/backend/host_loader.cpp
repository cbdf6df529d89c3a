// Loads the host module (the window system and the audio device) the first time either is to be
// opened. It is looked for beside the executable, then in the build's own folder of programs.
#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/host.h"

namespace q9 {
namespace {

constexpr const char* kModuleName = "libq9_host_sdl.so";

const HostLibrary* load() {
  std::vector<std::filesystem::path> places;
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) places.push_back(self.parent_path() / kModuleName);
#ifdef Q9_HOST_MODULE_DIR
  places.push_back(std::filesystem::path(Q9_HOST_MODULE_DIR) / kModuleName);
#endif
  std::string why = "not found";
  for (const auto& place : places) {
    if (!std::filesystem::exists(place, ec)) continue;
    void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      const char* error = dlerror();
      why = error ? error : place.string();
      continue;
    }
    using Entry = const HostLibrary* (*)();
    if (auto entry = reinterpret_cast<Entry>(dlsym(module, "q9HostLibrary"))) return entry();
    why = place.string() + " has no entry point";
    dlclose(module);
  }
  std::fprintf(stderr, "q9: the window and sound module %s cannot be loaded (%s)\n", kModuleName, why.c_str());
  return nullptr;
}

}  // namespace

const HostLibrary* hostLibrary() {
  // Loaded once and kept for the rest of the process: SDL's own threads may outlive a window.
  static const HostLibrary* const library = load();
  return library;
}

}  // namespace q9
