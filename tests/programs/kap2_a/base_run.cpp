#include "tests/programs/kap2_a/base_run.h"

namespace q9::test {

SaveSlot shipSlot(int sceneState, int playerX, int facing) {
  SaveSlot s(SlotLayout::EpisodeTwo);
  s.setHead(1, sceneState);
  s.setHead(2, facing);
  s.setHead(3, 1);
  for (int b : {4, 5, 6, 7, 8, 9, 14, 16}) s.setHead(b, b % 2);  // the ship's flags
  s.setHead(5, 2);  // Osna on the pad
  s.setHead(13, 0);
  for (int b = 1; b <= 9; ++b) s.setTail(b, b >= 3 && b <= 6 ? 60 + b : b % 2);  // the ship's panel and teleport
  s.setTailNumber(21, 2121);
  s.setTailNumber(25, 2525);
  s.setTail(42, 3);  // the laboratory's byte, which the base also writes as the fifth number
  s.setTailNumber(29, 3);
  s.playerX = playerX;
  s.otherX = 90;
  s.walkMinX = 33;
  s.walkMaxX = 217;
  s.items = {"KABEL", "WAPEN", "AANSTEKER", "BLUSAPPARAAT", "SCHROEVENDRAAIER", "ARMBAND", "ZENDER", "AMULET"};
  return s;
}

std::string player(const std::vector<std::string>& events) {
  std::string script;
  for (const auto& e : events) script += e + "\nwait 0.05\n";
  return script;
}

BaseRun::BaseRun() {
  h.config.idleSeconds = 2;
  h.programs.add("kap2_a", [this] { return std::make_unique<Watched<Base>>(&last); });
  addArrivalStandIns(h, {"q9_6", "KAP2", "kap2_b", "q9_1"}, arrivals);
  Settings settings;
  settings.slotNames[1] = "Basis     ";
  h.writeFile("Q9.INI", settings.bytes());
  haveData_ = copyDataSet(h.config.currentDirectory, "c_gwp03.dat");
}

void BaseRun::handOver(const SaveSlot& slot, int entryCode, char loadSlot) {
  save(slot, loadSlot == '9' ? kAutoSaveIndex : loadSlot - '1');
  line_ = handOverLineText('\0', 0, entryCode, std::string(1, loadSlot));
}

void BaseRun::save(const SaveSlot& slot, int index) { h.writeFile(slotFileName("", index), slot.encode()); }

void BaseRun::clicks(const std::vector<Point>& points) {
  std::vector<std::string> events;
  for (const Point& p : points) events.push_back(click(p));
  playEvents(h, events);
}

int BaseRun::run() {
  putHandOverLine(h.machine(), line_);
  return h.run("kap2_a");
}

SaveSlot BaseRun::autoSaveFound(size_t arrival) const {
  EXPECT_GT(arrivals.size(), arrival);
  if (arrivals.size() <= arrival || !arrivals[arrival].autoSave) return SaveSlot(SlotLayout::EpisodeTwo);
  auto slot = SaveSlot::decode(SlotLayout::EpisodeTwo, *arrivals[arrival].autoSave);
  EXPECT_TRUE(slot);
  return slot.value_or(SaveSlot(SlotLayout::EpisodeTwo));
}

Base& BaseRun::base(int scene) {
  direct_ = std::make_unique<Base>();
  Base& b = *direct_;
  b.attach(h.machine());
  b.iniPath = "Q9.INI";
  for (auto& name : b.saveSlotNames) name = kEmptySlotName;
  b.kit().setGraphicsMode();
  b.setStartValues();
  // As on the way to the base: the first episode's relay is in the ship's panel, and Osna's
  // amulet is his.
  b.removeItem("RELAIS");
  b.addItem("AMULET");
  b.sceneState = scene;
  b.loadSprites();
  b.playerX = 148;
  b.playerY = 71;
  b.walkMinX = 33;
  b.walkMaxX = 217;
  if (scene == scene::kBaseLeftLock || scene == scene::kBaseRightLock)
  {
    // The close-up as its overlays leave it, the number not yet drawn.
    const Room<Base>& room = *Base::roomOf(scene);
    b.kit().showGif(room.picture, 0, 0);
    for (const Overlay<Base>& o : room.overlays)
      if (o.holds(b)) b.draw(o);
  }
  else if (scene == scene::kBaseCorridor)
    b.kit().showGif("c_gwp03.dat", 0, 0);
  else if (scene == scene::kControlRoom)
    b.kit().showGif("c_gwp04.dat", 0, 0);
  b.savePlayerBackground();
  return b;
}

Lines BaseRun::command(std::string_view sentence, int x, int y) {
  Base& b = *direct_;
  const size_t before = h.log.size();
  b.sentence = std::string(sentence);
  b.sentenceComplete = sentence.ends_with(" ") ? 0 : 1;
  b.callCommandHandler({std::string(sentence), x, y});
  std::vector<std::string> since(h.log.begin() + static_cast<std::ptrdiff_t>(before), h.log.end());
  return logField(logEvents(since, "say"), "text");
}

}  // namespace q9::test
