// The hand-over to the ship followed to its arrival, with every program of the build: the
// scientist who came along stands in the ship's teleport room, where he can be looked at.
#include "engine/formats.h"
#include "engine/slot_layout.h"
#include "tests/programs/kap2_b/lab_run.h"

namespace q9 {
void registerGamePrograms(ProgramRegistry& registry);
}  // namespace q9

namespace q9::test {
namespace {

TEST(LabHandOver, TheShipShowsTheScientistWhenHeCameAlong) {
  {
    ProgramRegistry all;
    registerGamePrograms(all);
    ASSERT_NE(all.find("KAP2"), nullptr) << "the ship program KAP2 is not in the build's registry";
  }
  for (int state : {Lab::Threatened, Lab::Refused}) {
    SCOPED_TRACE(state);
    Harness h;
    h.config.idleSeconds = 5;
    registerGamePrograms(h.programs);
    h.writeFile("Q9.INI", Settings().bytes());
    ASSERT_TRUE(copyDataSet(h.config.currentDirectory, kLabDataProbe));
    // The ship's story as the base leaves it: Osna teleported away, the panel closed.
    SaveSlot s = labSlot(state);
    using namespace episode_two;
    for (const SlotField& f : {kOsnaState, kLampGiven, kScrewdriverGiven, kExtinguisherGiven, kPanelScrewOut1,
                               kPanelScrewOut2})
      f.write(s, 0);
    kOsnaState.write(s, 3);
    // Every tail byte but the laboratory's zero, the five numbers' bytes included (zero bytes,
    // not digits: no number writes those, so they go by number), and the teleport at its start.
    for (const SlotField& f : kStoryFields)
      if (f.record == SlotRecord::Tail && !f.number && f.byte <= 41) f.write(s, 0);
    s.setTail(3, 0);  // named by none
    for (int b = kLeftLockNumber.byte; b < kFifthNumber.byte + 4; ++b) s.setTail(b, 0);
    kTeleportX.write(s, kStartTeleportX), kTeleportY.write(s, kStartTeleportY), kTeleportZ.write(s, kStartTeleportZ);
    h.writeFile(slotFileName("", kAutoSaveIndex), s.encode());
    // The bracelet in the laboratory; once the ship's teleport room waits, a look at where the
    // scientist comes to stand. (The script goes in before the machine is made.)
    h.script(
        "click 130 160\nwait 0.05\nclick 240 163\nwait 20\n"
        "click 70 190\nwait 0.05\nclick 114 90\nwait 0.05\n");
    TextScreen& t = h.machine().text();
    t.locate(kHandOverRow, 1);
    t.color(0);
    t.print(handOverLineText('\0', 0, 3, "9"));
    h.run("kap2_b");
    EXPECT_EQ(h.field("start", "program"), Lines({"kap2_b", "kap2"}));
    // Who left the laboratory (the ship logs their arrival on its pad after).
    Lines fromTheLab;
    for (const std::string& e : h.events("teleport"))
      if (e.find("\"from\":20") != std::string::npos) fromTheLab.push_back(logField({e}, "who").front());
    EXPECT_EQ(fromTheLab, state == Lab::Threatened ? Lines({"hero", "scientist"}) : Lines({"hero"}));
    const auto sentences = h.field("sentence", "text");
    ASSERT_FALSE(sentences.empty());
    if (state == Lab::Threatened)
      EXPECT_EQ(sentences.back(), "BEKIJK GELEERDE");
    else
      EXPECT_NE(sentences.back(), "BEKIJK GELEERDE");
  }
}

}  // namespace
}  // namespace q9::test
