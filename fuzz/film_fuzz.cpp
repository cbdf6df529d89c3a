// The film's two files: the counter, read as the start-up reads it, and the script, read a line
// at a time as the panel and the dialogue menu read it (a wait, a command cut to the panel's
// width, or a choice).
#include "engine/formats.h"
#include "fuzz/fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace q9;
  Machine& m = fuzz::machine();
  static fuzz::BarePart p;
  static const bool attached = (p.attach(m), true);
  (void)attached;
  const std::string_view input = fuzz::asText(data, size);
  const size_t split = input.find('\n');
  fuzz::writeFile("Q9.FLM", input.substr(0, split == std::string_view::npos ? input.size() : split + 1));
  fuzz::writeFile("speelflm.dat", input);
  BasicFiles& files = m.files();
  // As the start-up reads it: under the file-error trap, so that an empty file is no film.
  m.armTrap([](int) {});
  files.open(1, "Q9.FLM", BasicFiles::Mode::Input);
  p.filmLine = filmCounterValue(files.lineInput(1));
  m.disarmTrap();
  if (p.filmLine < 0) std::abort();
  files.closeAll();
  p.filmMode = 1;
  files.open(1, kFilmScriptFile, BasicFiles::Mode::Input);
  // The lines the programs before have played are skipped; a script that ends first ends the
  // film.
  for (int i = 0; i < p.filmLine; ++i) {
    if (files.eof(1)) {
      files.closeAll();
      return 0;
    }
    files.lineInput(1);
  }
  std::string line;
  for (int i = 0; i < 10000 && p.readFilmLine(line); ++i) {
    const double wait = basicVal(line);
    if (wait > 0) continue;
    p.sentence = line;
    p.cutSentence();
    if (p.sentence.size() > PartProgram::kSentenceLimit) std::abort();
  }
  files.closeAll();
  return 0;
}
