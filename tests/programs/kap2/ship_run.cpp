/*
 * Prepares the ship in two ways: as a program started from a hand-over line, and as a bench object
 * whose routines a test calls directly. The two meet in the automatic save, which a bench writes
 * and whose slot the hand-over line then names. Results are read back from the event log.
 */
#include "tests/programs/kap2/ship_run.h"

namespace q9::test {

ShipRun::ShipRun(bool standIns) {
  h.config.idleSeconds = 2;
  h.programs.add("kap2", [this] { return std::make_unique<Watched<Ship>>(&last); });
  if (standIns) addArrivalStandIns(h, {"q9_6", "KAP2_A", "q9_1"}, arrivals);
  Settings s;
  s.effectsOn = 1;
  s.musicOn = 1;
  h.writeFile("Q9.INI", s.bytes());
  haveData_ = copyDataSet(h.config.currentDirectory, "c_gwp01.dat");
}

void ShipRun::handOver(char slot, int entryCode, char drive) {
  putHandOverLine(h.machine(), handOverLineText(drive, 0, entryCode, std::string(1, slot)));
}

void ShipRun::prepare(Ship& s, int scene) {
  s.attach(h.machine());
  s.iniPath = "Q9.INI";
  // As the run's settings file has them: the ship's own saves write them back.
  s.effectsOn = 1;
  s.musicOn = 1;
  for (auto& name : s.saveSlotNames) name = kEmptySlotName;
  s.kit().setGraphicsMode();
  s.setStartValues();
  s.playerY = 63;
  s.sceneState = scene;
  s.loadSprites();
}

void ShipRun::arriveWith(Ship& s) {
  s.saveGame(kAutoSaveIndex);
  handOver('9');
}

void ShipRun::command(Ship& s, const std::string& sentence, int x, int y) {
  s.sentence = sentence;
  // A sentence ending in MET or AAN still lacks its second object: "GEBRUIK ARMBAND MET " gives 0,
  // "GA NAAR DEZE PLAATS" gives 1.
  s.sentenceComplete = sentence.ends_with(" MET ") || sentence.ends_with(" AAN ") ? 0 : 1;
  s.handleCommand({sentence, x, y});
}

Lines ShipRun::since(std::string_view ev, size_t& seen, std::string_view a, std::string_view joint,
                     std::string_view b) {
  const Lines events = h.events(ev);
  // Skips the events counted at the last call; the clamp keeps the start inside a log shorter than
  // that count.
  const Lines fresh(events.begin() + static_cast<std::ptrdiff_t>(std::min(seen, events.size())), events.end());
  seen = events.size();
  const auto as = logField(fresh, a), bs = logField(fresh, b);
  Lines out;
  for (size_t i = 0; i < as.size() && i < bs.size(); ++i) out.push_back(as[i] + std::string(joint) + bs[i]);
  return out;
}

Lines ShipRun::newItems() {
  Lines out;
  // "add:KABEL" becomes "+KABEL"; an item event with another op gets a minus.
  for (const std::string& item : since("item", seenItem_, "op", ":", "name"))
    out.push_back((item.starts_with("add:") ? "+" : "-") + item.substr(item.find(':') + 1));
  return out;
}

}  // namespace q9::test
