// The scientist's story: a table over his state and the commands that move it, with the lines
// said, the state he is left in and the walk limit; then the bracelet in each state.
#include "tests/programs/kap2_b/lab_run.h"

namespace q9::test {
namespace {

const Lines kHey = {"hero: Hé!"};
const Lines kIntroduction = {"other: Huh...", "other: Goedendag...", "other: Euh...", "other: Ken ik u?",
                             "hero: Dat zou me verbazen!"};
const Lines kOffer = {"other: Kan ik u helpen?"};
const Lines kRefusal = {"other: Zeg...", "other: Wie ben jij eigenlijk?", "other: Wat kom jij hier doen?",
                        "other: Ik wil niet meekomen!", "other: Jij bent toch niet die...",
                        "other: ...ontsnapte gevangene?", "hero: Toch wel!", "other: Help!",
                        "other: Hééélp!!!", "hero: Hou je mond, idioot!", "hero: Niemand hoort je!",
                        "other: Denk maar niet dat ik...", "other: ...je zal helpen ontsnappen!"};
const Lines kThreat = {"hero: Je hebt het zelf gewild!", "other: Nee!", "other: Alstublieft!",
                       "other: Ik wil nog niet dood!", "hero: Kom dan mee!", "other: Ja, goed. Ik ga al mee!"};

Lines join(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The sentences come as the film gives them, one a line, and the dialogue's choice with them, so
// that each case reads as the story it plays.
struct StoryCase {
  const char* what;
  int state;
  Lines film;
  Lines lines;
  int stateAfter;
  int walkMaxX = -1;  // the walk limit the command leaves, when the case says
  int otherX = -1;    // where the scientist ends, when the case says
  int otherFacing = -1;  // which way he looks then, when the case says
};

const char* const kTalkTo = "PRAAT MET GELEERDE";
const char* const kWeapon = "GEBRUIK WAPEN MET GELEERDE";

const std::vector<StoryCase> kStory = {
    {"the first talk introduces them; the hero lets it be", Lab::NotMet, {kTalkTo, "5"},
     join({kHey, kIntroduction, kOffer, {"hero: Laat maar."}}), Lab::Introduced, 117, 140, facing::kLeft},
    {"a second talk skips the introduction", Lab::Introduced, {kTalkTo, "0"},
     join({kHey, kOffer, {"hero: Wat is dat voor een machine?", "other: Dat is een energiebron.",
                          "other: Deze machine voorziet...", "other: ...heel de planeet van energie!"}}),
     Lab::Introduced, 117},
    {"energy", Lab::Introduced, {kTalkTo, "1"},
     join({kHey, kOffer, {"hero: Ken jij iets van energie?", "other: Energie? Dat is m'n specialiteit!",
                          "other: Of het nu gaat om kernenergie,", "other: zonne-energie, elektriciteit...",
                          "other: Ik weet er alles van!", "hero: Vanwaar die bescheidenheid?", "other: Huh?"}}),
     Lab::Introduced},
    {"the ship", Lab::Introduced, {kTalkTo, "2"},
     join({kHey, kOffer, {"hero: Kan jij m'n ruimteschip herstellen?", "other: Ik ken niets van ruimteschepen.",
                          "other: Enkel van energiebronnen!", "other: Als je energieproblemen hebt...",
                          "other: ...met je schip, ja, dan wel!"}}),
     Lab::Introduced},
    {"asked along, he refuses", Lab::Introduced, {kTalkTo, "3"},
     join({kHey, kOffer, {"hero: Wil je met me meekomen?"}, kRefusal}), Lab::Refused, 117},
    {"needed at the first talk, he refuses", Lab::NotMet, {kTalkTo, "4"},
     join({kHey, kIntroduction, kOffer, {"hero: Ik heb je nodig!"}, kRefusal}), Lab::Refused, 117, 140},
    {"after the refusal he will not talk", Lab::Refused, {kTalkTo}, join({kHey, {"other: Vergeet het!"}}),
     Lab::Refused, 117},
    {"threatened, he will help", Lab::Threatened, {kTalkTo}, join({kHey, {"other: Ja, ja! Ik zal je helpen!"}}),
     Lab::Threatened, 117, 163},
    {"the weapon before he met the hero", Lab::NotMet, {kWeapon}, {"hero: Waarom zou ik dat doen?"}, Lab::NotMet, 140},
    {"the weapon before the refusal", Lab::Introduced, {kWeapon}, {"hero: Waarom zou ik dat doen?"}, Lab::Introduced},
    {"the weapon after the refusal: he backs away, turns to the weapon again and comes along", Lab::Refused,
     {kWeapon}, kThreat, Lab::Threatened, 117, 163, facing::kLeft},
    {"the weapon once more, the other way round", Lab::Threatened, {"GEBRUIK GELEERDE MET WAPEN"},
     {"hero: Dat is nu niet meer nodig!"}, Lab::Threatened, 140},
};

TEST(LabStory, EachStateAnswersEachCommand) {
  for (const StoryCase& c : kStory) {
    SCOPED_TRACE(c.what);
    LabRun r;
    r.handOver();
    r.save(labSlot(c.state));
    r.film(c.film);
    r.run();
    ASSERT_TRUE(r.last);
    EXPECT_EQ(r.lines(), c.lines);
    EXPECT_EQ(r.last->scientistState, c.stateAfter);
    if (c.walkMaxX >= 0) {
      EXPECT_EQ(r.last->walkMaxX, c.walkMaxX);
    }
    if (c.otherX >= 0) {
      EXPECT_EQ(r.last->otherX, c.otherX);
    }
    if (c.otherFacing >= 0) {
      EXPECT_EQ(r.last->otherFacing, c.otherFacing);
    }
    // A change of his state is logged once, with the new value.
    const Lines expected = c.stateAfter == c.state ? Lines{} : Lines{"scientistState"};
    EXPECT_EQ(r.field("flag", "name"), expected);
    if (c.stateAfter != c.state) {
      EXPECT_EQ(r.field("flag", "value").back(), std::to_string(c.stateAfter));
    }
    // The film ran out: back to the start program's menu.
    ASSERT_EQ(r.arrivals.size(), 1u);
    EXPECT_EQ(r.arrivals[0].program, "Q9_1");
  }
}

struct BraceletCase {
  const char* what;
  int state, present;
  Lines lines;
  bool together;
  int stateAfter;
};

TEST(LabStory, TheBraceletTakesTheScientistOnlyOnceHeWillCome) {
  const BraceletCase cases[] = {
      {"not met", Lab::NotMet, 0, {"hero: Hopelijk werkt m'n constructie!"}, false, Lab::NotMet},
      {"introduced", Lab::Introduced, 0, {"hero: Hopelijk werkt m'n constructie!"}, false, Lab::Introduced},
      {"refused", Lab::Refused, 0, {"hero: Hopelijk werkt m'n constructie!"}, false, Lab::Refused},
      {"threatened", Lab::Threatened, 0, {"hero: Draai je om!", "hero: Vooruit, we gaan!"}, true, Lab::Threatened},
      {"back after he left with the hero", Lab::Threatened, 1, {"hero: Hopelijk werkt m'n constructie!"}, false,
       Lab::NotMet},
  };
  for (const BraceletCase& c : cases) {
    SCOPED_TRACE(c.what);
    LabRun r;
    r.handOver();
    r.save(labSlot(c.state, c.present));
    // The bracelet acts as soon as it is chosen, without a second object.
    r.clicks({kVerbUse, item(Armband)});
    r.run();
    EXPECT_EQ(r.lines(), c.lines);
    EXPECT_EQ(r.field("sentence", "text"), Lines({"GEBRUIK ", "GEBRUIK ARMBAND MET "}));
    EXPECT_EQ(r.field("teleport", "who"), c.together ? Lines({"hero", "scientist"}) : Lines({"hero"}));
    EXPECT_EQ(r.field("teleport", "to"), c.together ? Lines({"12", "12"}) : Lines({"12"}));
    ASSERT_EQ(r.arrivals.size(), 1u);
    EXPECT_EQ(r.arrivals[0].program, "kap2");
    EXPECT_EQ(r.arrivals[0].line.substr(28), std::string("\0\0\x03" "9", 4));
    const SaveSlot s = r.autoSaveFound();
    EXPECT_EQ(s.head(1), 12);  // the ship's teleport room
    EXPECT_EQ(s.playerX, 40);  // on its pad
    EXPECT_EQ(s.head(4), c.together ? 1 : 0);            // he arrives on the ship
    EXPECT_EQ(s.head(6), c.together ? 1 : c.present);    // he has left the laboratory
    EXPECT_EQ(s.tail(42), c.stateAfter);
  }
}

// The scientist goes along, but the ship cannot be reached once: the automatic save could not
// be written. Both are back in the laboratory as they were before the bracelet (the log shows
// his two flags back), the hero says why, and the bracelet then takes them both.
TEST(LabStory, ABraceletTripThatCannotBeSavedLeavesBothInTheLaboratory) {
  LabRun r;
  r.handOver();
  r.save(labSlot(Lab::Threatened, 0));
  r.clicks({kVerbUse, item(Armband), kVerbUse, item(Armband)});
  refuseToCreate(r.h, "8.$$$", 1);
  r.run();
  EXPECT_EQ(r.field("save", "ok"), Lines({"false", "true"}));
  EXPECT_EQ(r.field("stay", "program"), Lines({"kap2"}));
  EXPECT_EQ(r.field("scene", "state"), Lines({"20", "20"}));
  const Lines flagsChanged = {"scientistArrives", "scientistPresent"};
  Lines names = flagsChanged;
  names.insert(names.end(), flagsChanged.begin(), flagsChanged.end());
  names.insert(names.end(), flagsChanged.begin(), flagsChanged.end());
  EXPECT_EQ(r.field("flag", "name"), names);
  EXPECT_EQ(r.field("flag", "value"), Lines({"1", "1", "0", "0", "1", "1"}));
  EXPECT_EQ(r.lines(), Lines({"hero: Draai je om!", "hero: Vooruit, we gaan!", "hero: Het spel kon niet bewaard worden:",
                              "hero: ik blijf nog even hier!", "hero: Draai je om!", "hero: Vooruit, we gaan!"}));
  ASSERT_EQ(r.arrivals.size(), 1u);
  const SaveSlot s = r.autoSaveFound();
  EXPECT_EQ(s.head(4), 1);
  EXPECT_EQ(s.head(6), 1);
}

}  // namespace
}  // namespace q9::test
