// The film from the start program's menu, headless, with one file of the data set missing at a
// time: every run ends (no crash, no hang), and the game does without the file as it always
// did: a picture not shown, a tune or a voice not played, the film over without its script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/launcher.h"
#include "tests/support/harness.h"

namespace q9::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

fs::path dataDirectory() {
  const char* data = std::getenv("Q9_TEST_DATA");
  return data ? fs::path(data) : fs::path();
}

struct FilmRun {
  Harness h;
  int status = -1;
  std::string notes;  // what the run said on standard error
  explicit FilmRun(const std::string& without) {
    registerGamePrograms(h.programs);
    for (const auto& e : fs::directory_iterator(dataDirectory()))
      if (e.is_regular_file() && e.path().filename() != without)
        fs::copy_file(e.path(), h.config.currentDirectory / e.path().filename());
    std::string script;
    for (const char* e : {"wait 1", "key Esc", "wait 1", "key 3"}) script += std::string(e) + "\nwait 0.05\n";
    h.script(script);  // past the intro, then the film
    testing::internal::CaptureStderr();
    status = h.run("q9_1", std::string("START") + '\xff' + '$');
    notes = testing::internal::GetCapturedStderr();
  }
  Lines programs() const {
    Lines names = h.field("start", "program");
    for (auto& n : names) n = lowerAscii(n);
    return names;
  }
  std::string end() const {
    Lines reason = h.field("end", "reason");
    return reason.size() == 1 ? reason[0] : "no single end";
  }
  // What became of the pictures of that name (`gif` results) and the trial's lines spoken from
  // that file (`speak` started).
  Lines uses(const std::string& file) const {
    Lines out;
    const Lines gifs = h.field("gif", "name"), results = h.field("gif", "result");
    for (size_t i = 0; i < gifs.size(); ++i)
      if (lowerAscii(gifs[i]) == lowerAscii(file)) out.push_back("gif " + results[i]);
    const Lines voices = h.field("speak", "file"), started = h.field("speak", "started");
    for (size_t i = 0; i < voices.size(); ++i)
      if (lowerAscii(voices[i]) == lowerAscii(file)) out.push_back("speak " + started[i]);
    return out;
  }
};

TEST(MissingFiles, EveryRunEndsAndTheGameDoesWithoutTheFile) {
  if (!fs::exists(dataDirectory() / "speelflm.dat")) GTEST_SKIP() << "no data set";
  const FilmRun whole("");
  const Lines chain = whole.programs();
  ASSERT_GE(chain.size(), 4u);
  // What changes without a file, where anything does; every other file's absence leaves the
  // film's way through the programs as it is.
  struct Other {
    Lines programs;
    std::string end;
    int status;
  };
  const std::map<std::string, Other> otherRuns = {
      // The film ends as a key ends it, and the menu waits for the player.
      {"speelflm.dat", {{"q9_1", "q9_2", "q9_6", "q9_1"}, "idle", exit_status::kEnded}},
  };
  size_t files = 0, uses = 0;
  for (const auto& e : fs::directory_iterator(dataDirectory())) {
    if (!e.is_regular_file()) continue;
    const std::string name = e.path().filename().string();
    SCOPED_TRACE(name);
    ++files;
    const FilmRun r(name);
    auto other = otherRuns.find(name);
    if (other == otherRuns.end()) {
      EXPECT_EQ(r.programs(), chain);
      EXPECT_EQ(r.end(), whole.end());
      EXPECT_EQ(r.status, whole.status);
    } else {
      EXPECT_EQ(r.programs(), other->second.programs);
      EXPECT_EQ(r.end(), other->second.end);
      EXPECT_EQ(r.status, other->second.status);
    }
    // A picture that is not there is not shown (result 0); a line of the trial whose voice is
    // not there is not started.
    Lines without = whole.uses(name);
    uses += without.size();
    for (auto& use : without) {
      if (use == "gif 1") use = "gif 0";
      if (use == "speak true") use = "speak false";
    }
    if (other == otherRuns.end()) {
      EXPECT_EQ(r.uses(name), without);
    }
    // Only the palette bank is missed in words: the whole game is black without it.
    EXPECT_EQ(r.notes, name == "q9_19.dat" ? "q9: the palette bank q9_19.dat is missing: the game plays on in black\n" : "");
  }
  EXPECT_GE(files, 80u);
  EXPECT_GE(uses, 30u);  // the film shows most pictures and speaks the trial
}

}  // namespace
}  // namespace q9::test
