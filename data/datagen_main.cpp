// Writes the game's data set: q9_datagen OUT SOURCE WORK ESPEAK
//   OUT     the data directory (every file of the set, and gallery/)
//   SOURCE  this folder (the film script's text)
//   WORK    a scratch directory (the spoken lines' WAV files)
//   ESPEAK  the espeak-ng program
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/art/art.h"
#include "data/gallery.h"
#include "data/gif_file.h"
#include "data/inventory.h"
#include "data/palettes.h"
#include "data/tunes.h"
#include "data/voices.h"
#include "platform/machine.h"
#include "platform/sound/voice_driver_file.h"

namespace fs = std::filesystem;
using namespace q9;
using namespace q9::data;

namespace {

void writeBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// The script as the programs read it: every line ended by CR LF, blanks at line ends kept.
std::vector<uint8_t> filmScript(const fs::path& source) {
  std::ifstream in(source, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + source.string());
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<uint8_t> out;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r') continue;
    if (c == '\n') {
      out.push_back('\r');
      out.push_back('\n');
    } else {
      out.push_back(uint8_t(c));
    }
  }
  if (!out.empty() && out.back() != '\n') out.insert(out.end(), {'\r', '\n'});
  return out;
}

// Where every name lettered on a thing was painted, one a line, for the tests and for a person
// checking a picture: its picture or piece, the text, the hotspot a click on it names, the box
// of its letters and the box it was drawn in (x1 y1 x2 y2, both corners included, in the
// coordinates of its picture or piece), the colours of its letters and of its outline (0 for
// none) and the hash of the drawn box
// right after it was lettered.
std::vector<uint8_t> namesRecord(const std::vector<PaintedName>& names) {
  std::string t = "# source\ttext\thotspot\tletters x1 y1 x2 y2\tdrawn x1 y1 x2 y2\tink\toutline\thash\n";
  for (const PaintedName& n : names) {
    auto box = [](const Rect& r) {
      return std::to_string(r.x1) + " " + std::to_string(r.y1) + " " + std::to_string(r.x2) + " " + std::to_string(r.y2);
    };
    t += n.source + "\t" + n.text + "\t" + n.hotspot + "\t" + box(n.letters) + "\t" + box(n.drawn) + "\t" +
         std::to_string(n.ink) + "\t" + std::to_string(n.outline) + "\t" + std::to_string(n.hash) + "\n";
  }
  return std::vector<uint8_t>(t.begin(), t.end());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: q9_datagen OUT SOURCE WORK ESPEAK\n");
    return 2;
  }
  try {
    fs::path out = argv[1], source = argv[2], work = argv[3];
    std::string espeak = argv[4];
    fs::create_directories(out / "gallery");
    fs::create_directories(work);

    writeBytes(out / std::string(kPaletteBank), paletteBank());

    // The pictures are drawn with the game's own kit on a machine without a window.
    MachineConfig config;
    config.headless = true;
    config.clock = Clock::Kind::Virtual;
    config.terminal = false;
    config.currentDirectory = work;
    ProgramRegistry noPrograms;
    Machine machine(config, noPrograms);
    Painting painting = paintEverything(machine.kit());
    const auto& pictures = painting.pictures;
    for (const PictureSpec& spec : q9::data::pictures()) {
      const Image& image = pictures.at(std::string(spec.name));
      if (image.width != spec.width || image.height != spec.height)
        throw std::logic_error(std::string(spec.name) + " came out the wrong size");
      writeGif87a((out / std::string(spec.name)).string(), image, bankPalette(spec.palette));
    }

    for (size_t i = 0; i < tunes().size(); ++i)
      writeBytes(out / std::string(tunes()[i].name), tuneFile(int(i)));
    for (const VoiceSpec& v : voices())
      writeBytes(out / std::string(v.name), voiceFile(v, espeak, work.string()));
    writeBytes(out / std::string(kFilmScript), filmScript(source / "speelflm.txt"));
    std::string_view driver = voiceDriverFile();
    writeBytes(out / std::string(kVoiceDriver), std::vector<uint8_t>(driver.begin(), driver.end()));

    writeGallery((out / "gallery").string(), pictures);
    writeBytes(out / "gallery" / "names.tsv", namesRecord(painting.names));
    writeBytes(out / ".generated", {});
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "q9_datagen: %s\n", e.what());
    return 1;
  }
}
