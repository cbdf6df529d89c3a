#include "tests/programs/q9_3/compound_run.h"

namespace q9::test {

SaveSlot compoundSlot(int sceneState) {
  SaveSlot s(SlotLayout::EpisodeOne);
  s.setHead(1, sceneState);
  s.setHead(2, 1);  // facing left
  s.setHead(3, 0);  // the guard's facing
  // The prison's flags in a pattern where most differ from their neighbours (a slot holding
  // what the game cannot write is refused).
  for (int b = 4; b <= 12; ++b) s.setHead(b, b % 3 == 0);
  s.setHead(5, 4);  // the smoke's last frame
  s.setHead(7, 0);  // the cable taken
  s.setHead(13, 0);
  s.setHead(15, 1);
  s.playerX = 88;
  s.otherX = Compound::kGuardAtPost;
  s.walkMinX = 109;
  s.walkMaxX = 201;
  s.items = {"KABEL", "KEPI", "AANSTEKER", "WAPEN", "BLUSAPPARAAT", "ZENDER", "SCHROEVENDRAAIER", "RELAIS"};
  for (int b = 2; b <= 8; ++b) s.setTail(b, b % 3 == 1);
  for (int k = 0; k < 5; ++k) s.setTailNumber(9 + 4 * k, 4385 - 111 * k);
  for (int b = 29; b <= 35; ++b) s.setTail(b, b % 2);  // the locks'
  for (int b = 36; b <= 37; ++b) s.setTail(b, 70 + b);  // set by no program: they travel on as they are
  return s;
}

CompoundRun::CompoundRun() {
  h.config.idleSeconds = 2;
  h.programs.add("q9_3", [this] { return std::make_unique<Watched<Compound>>(&last, &running); });
  addArrivalStandIns(h, {"q9_6", "q9_5", "q9_2", "q9_1", "KAP2"}, arrivals);
  Settings settings;
  settings.slotNames[1] = "Kompleks   ";
  h.writeFile("Q9.INI", settings.bytes());
  haveData_ = copyDataSet(h.config.currentDirectory, "q9_24.dat");
}

void CompoundRun::handOver(char slot, int entryCode) {
  line_ = handOverLineText('\0', 0, entryCode, std::string(1, slot));
}

void CompoundRun::save(const SaveSlot& slot, int index) { h.writeFile(slotFileName("", index), slot.encode()); }

void CompoundRun::play(std::initializer_list<std::string_view> events) {
  playEvents(h, std::vector<std::string>(events.begin(), events.end()));
}

int CompoundRun::run() {
  putHandOverLine(h.machine(), line_);
  return h.run("q9_3");
}

void CompoundRun::writeShortTune(const std::string& name) {
  // One note of a fifth of a second.
  auto le16 = [](int v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; };
  std::string f = "CTMF" + le16(0x0101) + le16(40) + le16(56) + le16(48) + le16(100) + le16(0) + le16(0) +
                  le16(0) + std::string(16, '\1') + le16(1) + le16(120);
  f += std::string("\x21\x21\x18\0\xf3\xf3\x35\x35\0\0\x06\0\0\0\0\0", 16);
  f += std::string("\0\xc0\0" "\0\x90\x3c\x64" "\x14" "\x80\x3c\0" "\0\xff\x2f\0", 15);
  h.writeFile(name, f);
}

Lines CompoundRun::lines() const { return saidLines(h.log); }

Lines CompoundRun::flags() const {
  const Lines name = field("flag", "name"), value = field("flag", "value");
  Lines out;
  for (size_t i = 0; i < name.size(); ++i) out.push_back(name[i] + "=" + value[i]);
  return out;
}

std::optional<SaveSlot> CompoundRun::autoSave() const {
  if (!h.fileExists("8.BEW")) return std::nullopt;
  return SaveSlot::decode(SlotLayout::EpisodeOne, h.readFile("8.BEW"));
}

Compound& CompoundRun::bench(const SaveSlot& slot) {
  save(slot);
  direct_ = std::make_unique<Compound>();
  Compound& c = *direct_;
  c.attach(h.machine());
  c.iniPath = "Q9.INI";
  for (auto& name : c.saveSlotNames) name = kEmptySlotName;
  c.kit().setGraphicsMode();
  c.loadGame(kAutoSaveIndex);
  c.playerY = 71;
  c.loadSprites();
  c.kit().showGif(PartProgram::kPanelPicture, 0, PartProgram::kPanelTop);
  return c;
}

Lines CompoundRun::command(std::string_view sentence) {
  Compound& c = *direct_;
  const size_t before = h.log.size();
  c.sentence = std::string(sentence);
  c.sentenceComplete = sentence.ends_with(" MET ") || sentence.ends_with(" AAN ") ? 0 : 1;
  int x = 160, y = 199;
  c.callCommandHandler({std::string(sentence), x, y});
  return saidLines({h.log.begin() + static_cast<std::ptrdiff_t>(before), h.log.end()});
}

}  // namespace q9::test
