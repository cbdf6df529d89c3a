#include "tests/programs/q9_5/lock_run.h"

#include "engine/formats.h"
#include "engine/slot_layout.h"

namespace q9::test {

namespace {


std::vector<std::string> fieldOf(const std::vector<std::string>& log, std::string_view ev,
                                 std::string_view key) {
  return logField(logEvents(log, ev), key);
}

}  // namespace

SaveSlot corridorSlot(int sceneState) {
  namespace one = episode_one;
  SaveSlot s(SlotLayout::EpisodeOne);
  kSlotSceneState.write(s, sceneState);
  kSlotPlayerFacing.write(s, 1);  // facing left
  kSlotOtherFacing.write(s, 0);   // the guard's
  // The prison's head: the fire is out, the cable cut, the lamp broken, the guard knocked down.
  const std::pair<SlotField, int> prisonHead[] = {
      {one::kSmokeOn, 0},     {one::kSmokeFrame, 3},   {one::kCellDoorClosed, 0},
      {one::kCableState, 2},  {one::kLampIntact, 0},   {one::kStoneInCell, 1},
      {one::kShardsInCell, 0}, {one::kAshesInCell, 1}, {one::kGuardPresent, 0},
      {one::kZenderInCorridor, 0}};  // the transmitter was taken
  for (const auto& [field, value] : prisonHead) field.write(s, value);
  kSlotFirstVisibleItem.write(s, 3);
  s.playerX = 155;
  s.otherX = 68;
  s.walkMinX = 109;
  s.walkMaxX = 201;
  s.items = {"KABEL", "KEPI", "AANSTEKER", "WAPEN", "BLUSAPPARAAT", "ZENDER", "SCHROEVENDRAAIER"};
  for (const SlotField& door : {one::kRearDoorClosed, one::kOtherCellDoorClosed, one::kBackRoomDoorClosed,
                                one::kRoomDoorClosed})
    door.write(s, 1);  // every door locked
  one::kLockCounters[0].write(s, DoorLock::kDoorCode);
  for (int b = 36; b <= 37; ++b) s.setTail(b, b - 30);  // set by no program: they travel on as they are
  for (int b = 38; b <= 43; ++b) s.setTail(b, b % 3 == 0);  // the compound's flags
  return s;
}

LockRun::LockRun() {
  h.config.idleSeconds = 2;
  registerDoorLockProgram(h.programs);
  addStandIns(h.programs, {"q9_6", "q9_3", "kap2", "Q9_1", "q9_1"}, [this](const std::string& name, Machine& m) {
    started.push_back({name, m.text().rowText(10).substr(0, 32), h.readFile("8.BEW")});
  });
  Settings settings;
  settings.slotNames[1] = "Kompleks   ";
  h.writeFile("Q9.INI", settings.bytes());
}

void LockRun::handOver(int reducedEffects, int entryCode, char slot) {
  line_ = handOverLineText('\0', reducedEffects, entryCode, std::string(1, slot));
}

void LockRun::save(const SaveSlot& slot, int index) { h.writeFile(slotFileName("", index), slot.encode()); }

void LockRun::play(const std::vector<std::string>& events) { playEvents(h, events); }

void LockRun::clicks(const std::vector<Point>& points) {
  std::vector<std::string> events;
  for (const Point& p : points) events.push_back(click(p));
  play(events);
}

int LockRun::run() {
  putHandOverLine(h.machine(), line_);
  return h.run("q9_5");
}

std::vector<std::string> LockRun::field(std::string_view ev, std::string_view key) const {
  return fieldOf(h.log, ev, key);
}

SaveSlot LockRun::autoSaveFound(size_t start) const {
  EXPECT_GT(started.size(), start);
  if (started.size() <= start) return SaveSlot();
  auto slot = SaveSlot::decode(SlotLayout::EpisodeOne, started[start].autoSave);
  EXPECT_TRUE(slot);
  return slot.value_or(SaveSlot());
}

LockBench::LockBench(int room) {
  lock.attach(h.machine());
  lock.readStory(corridorSlot(room));
  lock.sceneState = room;
  for (const char* item : {"KABEL", "ZENDER", "SCHROEVENDRAAIER"})
    lock.inventoryItems[static_cast<size_t>(lock.itemCount++)] = item;
}

std::vector<std::string> LockBench::command(std::string_view sentence) {
  const size_t before = h.log.size();
  lock.sentence = std::string(sentence);
  lock.sentenceComplete = sentence.empty() || sentence.back() != ' ' ? 1 : 0;
  int x = 0, y = 199;
  lock.callCommandHandler({std::string(sentence), x, y});
  std::vector<std::string> since(h.log.begin() + static_cast<std::ptrdiff_t>(before), h.log.end());
  return fieldOf(since, "say", "text");
}

std::vector<std::string> LockBench::field(std::string_view ev, std::string_view key) const {
  return fieldOf(h.log, ev, key);
}

}  // namespace q9::test
