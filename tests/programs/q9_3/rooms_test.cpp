// The rooms: the gate's questioning on entry and the guard's three dialogues, the gate after he
// left, the chasm's first and later visits, the skeleton cell's open door, the hero at the
// chasm's right edge, and the pieces each state cuts from its sheets.
#include "engine/slot_layout.h"
#include "q9_3/pieces.h"
#include "tests/support/sheet_pieces.h"
#include "tests/support/timeline.h"
#include "tests/programs/q9_3/compound_run.h"

namespace q9::test {
namespace {

constexpr std::string_view kTalk = "click 70 175";   // "PRAAT MET "
constexpr std::string_view kGuard = "click 72 90";   // "BEWAKER" at his post
// A row of the dialogue menu, once the lines before it have been said.
std::string row(int k) { return "wait 15\nclick 100 " + std::to_string(k < 5 ? 135 + 10 * k : 190); }

// The game as the hero comes through the rear door to the gate, the kepi given or not.
SaveSlot enteringTheGate(int kepiGiven, int guardX = Compound::kGuardAtPost) {
  SaveSlot s = compoundSlot(scene::kGate);
  s.playerX = 206;
  s.otherX = guardX;
  episode_one::kKepiGiven.write(s, kepiGiven);
  return s;
}

Lines after(const Lines& all, size_t from) { return Lines(all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()); }

TEST(GateScene, BeforeTheKepiTheGuardCallsTheHeroOverAndQuestionsHim) {
  CompoundRun r;
  r.h.config.idleSeconds = 20;  // the menu waits while the lines before it are said
  r.save(enteringTheGate(0));
  r.handOver();
  r.play({row(5)});
  r.run();
  ASSERT_TRUE(r.last);
  EXPECT_EQ(r.field("sentence", "text"), (Lines{"GA NAAR BEWAKER", "PRAAT MET BEWAKER"}));
  EXPECT_EQ(r.field("sentence", "complete"), (Lines{"true", "true"}));
  EXPECT_EQ(r.lines(), (Lines{"other: Wat doe jij hier?", "other: Kom eens hier!", "hero: Ik ga terug naar m'n cel!",
                              "other: Dat is je geraden, ja!"}));
  EXPECT_EQ(r.last->playerX, 91);  // as near the guard as the walk bounds let him
  EXPECT_EQ(r.last->walkMinX, 91);
}

// Back at the gate because the corridor could not be reached (the automatic save failed), the
// hero is called over and questioned again as on every visit: he says why he is still there
// before the sentence the guard forces on him.
TEST(GateScene, BackBecauseTheGameCouldNotLeaveTheHeroSaysWhyBeforeTheQuestioning) {
  CompoundRun r;
  r.h.config.idleSeconds = 20;
  r.save(enteringTheGate(0));
  r.handOver();
  r.play({row(5), "click 300 60", row(5)});  // the corridor ("GANG") between the questionings
  refuseToCreate(r.h, "8.$$$", 1);
  r.run();
  EXPECT_EQ(r.field("stay", "program"), Lines{"q9_6"});
  EXPECT_EQ(r.field("sentence", "text"),
            (Lines{"GA NAAR BEWAKER", "PRAAT MET BEWAKER", "GA NAAR GANG", "GA NAAR BEWAKER", "PRAAT MET BEWAKER"}));
  const Lines questioning = {"other: Wat doe jij hier?", "other: Kom eens hier!", "hero: Ik ga terug naar m'n cel!",
                             "other: Dat is je geraden, ja!"};
  Lines said = questioning;
  said.insert(said.end(), questioning.begin(), questioning.begin() + 2);
  said.insert(said.end(), {"hero: Het spel kon niet bewaard worden:", "hero: ik blijf nog even hier!"});
  said.insert(said.end(), questioning.begin() + 2, questioning.end());
  EXPECT_EQ(r.lines(), said);
}

// Each row of each menu: the hero's line and the guard's answer.
TEST(GateScene, TheGuardsThreeDialogues) {
  struct Case {
    int kepi;
    std::vector<int> rows;
    Lines said;  // after the entry's questioning
  };
  const Lines tooLong = {"other: Je weet dat we niet...", "other: ...weg mogen voor onze dienst...",
                         "other: ...erop zit. En dat duurt nog...", "other: ...wel enkele uren!"};
  auto third = [&](std::string hero) {
    Lines l{"hero: " + hero};
    l.insert(l.end(), tooLong.begin(), tooLong.end());
    return l;
  };
  const Lines refusal = {"other: Je hebt me gehoord!", "other: Ik help je niet!"};
  const Lines pleading = {"hero: Ik heb dringend je hulp nodig!", "other: Dat zal wel!",
                          "other: Maar ik help geen gevangenen!", "other: En nu terug je cel in!"};
  auto second = [&](std::string hero, Lines answer) {
    Lines l = pleading;
    l.push_back("hero: " + hero);
    l.insert(l.end(), answer.begin(), answer.end());
    return l;
  };
  const Case cases[] = {
      {0, {0}, {"hero: Ik maak zomaar een wandeling!", "other: Zomaar een wandeling?", "other: Dat gaat 'zomaar' niet!",
                "other: Jij gaat als de bliksem...", "other: ...je cel terug inwandelen!"}},
      {0, {1}, {"hero: Open de poort eens voor me!", "other: Waarom zou ik de poort openen voor je?",
                "other: Maak dat je wegkomt!"}},
      {0, {2}, {"hero: Jullie zijn allemaal even lelijk!", "other: Je kan beter je excuses aanbieden!"}},
      {0, {4}, {"hero: Echt een beroep voor idioten!", "other: Wel, wel...", "other: Ik ben tenminste nog vrij!",
                "other: Hoe ben jij trouwens uit je kot...", "other: ...geraakt? Maak dat je weer...",
                "other: ...in je cel zit!"}},
      {0, {5}, {"hero: Ik ga terug naar m'n cel!", "other: Dat is je geraden, ja!"}},
      {0, {3, 0}, second("Je collega is dood!", {"other: Je liegt!", "other: En daarbij, dat zijn...",
                          "other: ...mijn zaken niet!", "other: Ik word betaald om...", "other: ...deze poort te bewaken.",
                          "other: De rest kan me niets schelen.", "other: Eigenlijk kan het me zelfs...",
                          "other: ...niet schelen dat jij uit...", "other: ...je cel bent, maar je hindert...",
                          "other: ...me in mijn concentratie!", "other: Trap het dus af!"})},
      {0, {3, 1}, second("Maar ik ben je collega!", {"other: Ik mag dan wel kleurenblind...",
                          "other: ...zijn, maar ik zie wel dat...", "other: ...jij geen uniform draagt!"})},
      {0, {3, 2}, second("Doe gewoon de poort open!", refusal)},
      {0, {3, 3}, second("Help me hier uit a.u.b.!", refusal)},
      {0, {3, 4}, second("Laat me toch gaan!", refusal)},
      {0, {3, 5}, second("Ik ben al weg!", {"other: Goed zo!"})},
      {1, {0}, third("Laat me nu buiten!")},
      {1, {1}, third("Open de poort nu!")},
      {1, {2}, {"hero: Er is een opstand!", "other: Waar?", "hero: In het achterste cellenblok!",
                "other: Hou even de poort in de gaten.", "other: Ik ga zien of ik kan helpen!"}},
      {1, {3}, third("Laat je me nu door?")},
      {1, {4}, third("Jou dienst zit erop!")},
      {1, {5}, {"hero: Laat maar!", "other: Ok\u00e9!"}},
  };
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.kepi) + "/" + std::to_string(c.rows[0]);
    CompoundRun r;
    r.h.config.idleSeconds = 20;
    r.save(enteringTheGate(c.kepi));
    r.handOver();
    std::string script;
    if (c.kepi == 1) script += "wait 3\n" + std::string(kTalk) + "\nwait 0.05\n" + std::string(kGuard) + "\nwait 0.05\n";
    for (int k : c.rows) script += row(k) + "\nwait 0.05\n";
    r.h.script(script);
    r.run();
    ASSERT_TRUE(r.last) << name;
    EXPECT_EQ(after(r.lines(), c.kepi == 0 ? 2 : 0), c.said) << name;
    // Only the uprising sends him away, for good.
    const bool gone = c.kepi == 1 && c.rows[0] == 2;
    EXPECT_EQ(r.last->otherX, gone ? Compound::kGuardGone : Compound::kGuardAtPost) << name;
    EXPECT_TRUE(r.flags().empty()) << name;
  }
}

TEST(GateScene, OnceTheGuardHasLeftThereIsNoOneToTalkToAndTheHeroMayGoUpToTheGate) {
  CompoundRun r;
  r.save(enteringTheGate(1, Compound::kGuardGone));
  r.handOver();
  r.play({kGuard.data(), "click 210 20"});  // where he stood, then the corridor's side at the top
  r.run();
  ASSERT_TRUE(r.last);
  EXPECT_TRUE(r.lines().empty());
  EXPECT_EQ(r.field("sentence", "text"), (Lines{"GA NAAR POORT", "GA NAAR GANG"}));
  EXPECT_EQ(r.last->walkMinX, 68);
}

struct Screen {
  std::vector<int> pixels;
  bool operator==(const Screen&) const = default;
};
Screen grab(GraphicsKit& k, Rect r) {
  Screen s;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) s.pixels.push_back(k.getPixel(x, y));
  return s;
}

SaveSlot inTheChasm(int visited) {
  SaveSlot s = compoundSlot(scene::kHotChasm);
  s.playerX = 283;
  episode_one::kChasmVisited.write(s, visited);
  s.items.push_back("ZENDER & KABEL");
  return s;
}

TEST(ChasmScene, TheFirstVisitGlittersOnceAndLaterVisitsShowTheLastFrameAtOnce) {
  for (int visited : {0, 1}) {
    CompoundRun r;
    if (!r.haveData()) GTEST_SKIP() << "no data set";
    r.save(inTheChasm(visited));
    r.handOver('9', 1);
    r.run();
    ASSERT_TRUE(r.last);
    EXPECT_EQ(r.last->chasmVisited, 1);
    EXPECT_EQ(r.last->entryCode, 0);
    if (visited == 0) {
      EXPECT_EQ(r.lines(), (Lines{"hero: Pff...", "hero: Zo warm!", "hero: Dat hou ik nooit vol!", "hero: H\u00e9...",
                                  "hero: Wat is dat daar?"}));
      EXPECT_EQ(r.flags(), Lines{"chasmVisited=1"});
    } else {
      EXPECT_TRUE(r.lines().empty());
      EXPECT_TRUE(r.flags().empty());
    }
    GraphicsKit& k = r.h.machine().kit();
    const Screen shown = grab(k, {110, 107, 116, 112});
    k.putBlock(110, 107, r.last->roomPieces[6]);
    EXPECT_EQ(grab(k, {110, 107, 116, 112}), shown) << visited;
  }
}

// The bracelet glitters once on the first visit: its seven frames in turn, a tenth of a second
// each, the last left standing.
TEST(ChasmScene, TheGlitterShowsItsSevenFramesATenthOfASecondEach) {
  CompoundRun r;
  if (!r.haveData()) GTEST_SKIP() << "no data set";
  r.save(inTheChasm(0));
  r.handOver('9', 1);
  const Rect bracelet{110, 107, 116, 112};
  Timeline<std::vector<uint8_t>> shown(r.h.machine(), screenArea(r.h.machine(), bracelet));
  r.run();
  ASSERT_TRUE(r.last);
  const auto& entries = shown.entries();
  size_t at = 0;
  for (size_t k = 0; k < 7; ++k) {
    while (at < entries.size() && entries[at].value != r.last->roomPieces[k].pixels) ++at;
    ASSERT_LT(at, entries.size()) << "glitter frame " << k << " not shown in its turn";
    if (k < 6) {
      EXPECT_GE(shown.held(at), 0.1) << "glitter frame " << k;
      EXPECT_LT(shown.held(at), 0.15) << "glitter frame " << k;
      EXPECT_EQ(entries[at + 1].value, r.last->roomPieces[k + 1].pixels) << "after glitter frame " << k;
    }
  }
  EXPECT_EQ(at + 1, entries.size());  // the last frame stays
}

// The compound's speech leaves an ended tune alone; the room starts it again while it waits.
TEST(ChasmScene, AnEndedTuneStartsAgainOnlyWhileTheRoomWaits) {
  CompoundRun r;
  if (!r.haveData()) GTEST_SKIP() << "no data set";
  Settings settings;
  settings.musicOn = 1;
  r.h.writeFile("Q9.INI", settings.bytes());
  r.writeShortTune("q9_41.dat");
  r.h.config.idleSeconds = 12;  // a while after the first visit's lines
  r.save(inTheChasm(0));
  r.handOver('9', 1);
  r.run();
  const Lines times = r.field("fm", "t"), ops = r.field("fm", "op");
  const Lines sayTimes = r.field("say", "t");
  ASSERT_EQ(sayTimes.size(), 5u);
  const double lastLine = std::stod(sayTimes.back());
  int playsWhileSpeaking = 0, playsAfter = 0;
  for (size_t i = 0; i < ops.size(); ++i) {
    if (ops[i] != "play") continue;
    (std::stod(times[i]) <= lastLine ? playsWhileSpeaking : playsAfter) += 1;
  }
  EXPECT_EQ(playsWhileSpeaking, 1);  // the room's start only
  EXPECT_GE(playsAfter, 1);
}

// The hero's box at x 306 runs off the screen; walking back must leave the picture as it was.
TEST(ChasmScene, AfterAStepToTheRightEdgeAndBackThePictureIsWhole) {
  CompoundRun r;
  if (!r.haveData()) GTEST_SKIP() << "no data set";
  r.save(inTheChasm(1));
  r.handOver('9', 1);
  r.play({"click 319 100", "click 283 100"});
  r.run();
  ASSERT_TRUE(r.last);
  EXPECT_EQ(r.field("sentence", "text"), (Lines{"GA NAAR DIT", "GA NAAR DIT"}));
  ASSERT_EQ(r.last->playerX, 283);
  GraphicsKit& k = r.h.machine().kit();
  // The hero lifted out of the picture as the program itself does it.
  k.putBlock(283, 71, r.last->actorBackgrounds[0]);
  const Rect strip{283, 71, 319, 111};
  const Screen shown = grab(k, strip);
  k.showGif("q9_24.dat", 0, 0);
  k.putBlock(110, 107, r.last->roomPieces[6]);
  EXPECT_EQ(grab(k, strip), shown);
}

TEST(SkeletonCellScene, TheCellDoorStandsOpenInFrontOfTheFigures) {
  CompoundRun r;
  if (!r.haveData()) GTEST_SKIP() << "no data set";
  SaveSlot s = compoundSlot(scene::kSkeletonCell);
  s.playerX = 208;
  r.save(s);
  r.handOver();
  r.run();
  ASSERT_TRUE(r.last);
  GraphicsKit& k = r.h.machine().kit();
  const Rect doorBeside{241, 54, 319, 124};  // right of the hero
  const Screen shown = grab(k, doorBeside);
  k.showGif("q9_14.dat", 0, 0);
  k.showGif("q9_1.dat", 0, 0);
  SpriteBlock door;
  k.getBlock(0, 86, 82, 156, door);
  k.showGif("q9_14.dat", 0, 0);
  const Screen closed = grab(k, doorBeside);
  k.putBlockTransparent(237, 54, door);
  EXPECT_EQ(grab(k, doorBeside), shown);
  EXPECT_NE(closed, shown);
  // The doorway with the door in it is what goes over the figures.
  SpriteBlock doorway;
  k.getBlock(237, 70, 265, 113, doorway);
  EXPECT_EQ(r.last->doorwayBlock.pixels, doorway.pixels);
}

// A click in the cupboard names what the open drawer holds before the drawer itself, and only in
// the office whose drawer it is.
TEST(OfficeScene, TheThingInAnOpenDrawerIsNamedBeforeTheDrawer) {
  struct Case {
    int state, open, taken, x, y;
    std::string_view name;
  };
  const Case cases[] = {
      {7, 1, 0, 230, 82, "DYNAMIET"},        {7, 1, 1, 230, 82, "BOVENSTE SCHUIF"},
      {7, 0, 0, 230, 82, "BOVENSTE SCHUIF"}, {9, 1, 0, 230, 82, "BOVENSTE SCHUIF"},
      {9, 1, 0, 215, 96, "SCHROEVENDRAAIER"}, {9, 1, 1, 230, 97, "ONDERSTE SCHUIF"},
      {7, 1, 0, 215, 96, "DIT"},             {7, 0, 0, 260, 100, "KAST"},
  };
  for (const Case& c : cases) {
    CompoundRun r;
    SaveSlot s = compoundSlot(c.state);
    const bool upper = c.state == scene::kUpperOffice;
    (upper ? episode_one::kUpperDrawerOpen : episode_one::kLowerDrawerOpen).write(s, c.open);
    (upper ? episode_one::kDynamiteTaken : episode_one::kScrewdriverTaken).write(s, c.taken);
    r.save(s);
    r.handOver();
    r.play({"click " + std::to_string(c.x) + " " + std::to_string(c.y)});
    r.run();
    EXPECT_EQ(r.field("sentence", "text"), Lines{"GA NAAR " + std::string(c.name)}) << c.state << " " << c.name;
  }
}

// Both offices are one picture; each shows only its own drawer, open and emptied, whatever the
// other's flags say.
TEST(OfficeScene, EachOfficeShowsOnlyItsOwnDrawer) {
  for (int state : {scene::kUpperOffice, scene::kLowerOffice}) {
    CompoundRun r;
    if (!r.haveData()) GTEST_SKIP() << "no data set";
    SaveSlot s = compoundSlot(state);
    for (const SlotField& f : {episode_one::kLowerDrawerOpen, episode_one::kUpperDrawerOpen,
                               episode_one::kDynamiteTaken, episode_one::kScrewdriverTaken})
      f.write(s, 1);
    r.save(s);
    r.handOver();
    r.run();
    ASSERT_TRUE(r.last);
    GraphicsKit& k = r.h.machine().kit();
    const Rect cupboard{205, 75, 245, 118};
    const Screen shown = grab(k, cupboard);
    k.showGif("q9_18.dat", 0, 0);
    const auto& pieces = r.last->roomPieces;
    if (state == scene::kUpperOffice) {
      k.putBlockTransparent(210, 80, pieces[0]);
      k.putBlockTransparent(213, 80, pieces[2]);
    } else {
      k.putBlockTransparent(210, 93, pieces[1]);
      k.putBlockTransparent(212, 93, pieces[3]);
    }
    EXPECT_EQ(grab(k, cupboard), shown) << state;
  }
}

TEST(CompoundSprites, EachStateCutsThePiecesTheDataSetDrawsForIt) {
  const std::pair<int, std::set<std::string>> cases[] = {
      {scene::kUpperOffice, {"compound.upperDrawerOpen", "compound.lowerDrawerOpen", "compound.upperDrawerEmptied",
                             "compound.lowerDrawerEmptied"}},
      {scene::kSkeletonCell, {"compound.skeleton", "cell.bareFloor"}},
      {scene::kGate, {"compound.dynamite", "hero.reachLeft"}},
      {scene::kHotChasm, {"compound.glitter0", "compound.glitter6", "chasm.teleport0", "chasm.teleport5",
                          "chasm.fishing0", "chasm.fishing5"}},
  };
  for (const auto& [state, own] : cases) {
    const auto pieces = Compound::piecesOf(state);
    const std::set<std::string> ids = dataPiecesCut(pieces);
    for (const char* id : {"cell.doorOpen", "hero.mouthRight", "hero.mouthLeft", "hero.reach0", "hero.crouchRight",
                           "hero.crouchLeft", "guard.mouthRight"})
      EXPECT_TRUE(ids.count(id)) << state << " " << id;
    for (const std::string& id : own) EXPECT_TRUE(ids.count(id)) << state << " " << id;
    // What each store holds after the loader ran is its piece (a store cut twice, the later).
    CompoundRun r;
    if (!r.haveData()) GTEST_SKIP() << "no data set";
    Compound& c = r.bench(compoundSlot(state));
    GraphicsKit& k = r.h.machine().kit();
    for (size_t i = 0; i < pieces.size(); ++i) {
      const auto& piece = pieces[i];
      bool later = false;
      for (size_t j = i + 1; j < pieces.size(); ++j) later |= pieces[j].store == piece.store && pieces[j].frame == piece.frame;
      if (later) continue;
      k.showGif(piece.sheet, 0, 0);
      SpriteBlock want;
      k.getBlock(piece.rect.x1, piece.rect.y1, piece.rect.x2, piece.rect.y2, want);
      EXPECT_EQ(c.block(piece).pixels, want.pixels) << state << " " << i;
    }
  }
}

// A few pieces of each state cut from the rectangles written out here, where the sheets fix them:
// a rectangle copied wrong into the program and the data set alike shows.
TEST(CompoundSprites, PiecesStandWhereTheirSheetsHoldThem) {
  using compound_pieces::in;
  using S = PieceStore<Compound>;
  using Table = std::vector<Piece<Compound>>;
  expectPinnedPieces<Table, S>(Compound::piecesOf(scene::kSkeletonCell),
                               {{in<&Compound::roomPieces>, 1, "q9_1.dat", {130, 21, 152, 33}},
                                {in<&Compound::doorwayBlock>, 0, "q9_1.dat", {0, 86, 82, 156}},
                                {in<&Compound::crouchFrames>, 1, "q9_33.dat", {189, 37, 215, 65}}},
                               "the skeleton cell");
  expectPinnedPieces<Table, S>(Compound::piecesOf(scene::kLowerOffice),
                               {{in<&Compound::roomPieces>, 3, "q9_1.dat", {157, 110, 184, 116}}}, "the lower office");
  // At the gate the reach to the left is the one that stays.
  expectPinnedPieces<Table, S>(Compound::piecesOf(scene::kGate),
                               {{in<&Compound::reachFrame>, 0, "q9_33.dat", {189, 67, 204, 113}},
                                {in<&Compound::roomPieces>, 0, "q9_1.dat", {154, 19, 158, 26}}},
                               "the gate");
  expectPinnedPieces<Table, S>(
      Compound::piecesOf(scene::kHotChasm),
      {{in<&Compound::roomPieces>, 6, "q9_1.dat", {226, 42, 232, 47}},
       {&storeInFrames<Compound, &Compound::otherFrames, facing::kRight>, 5, "q9_33.dat", {138, 127, 149, 169}},
       {in<&Compound::fishingFrames>, 4, "q9_32.dat", {71, 167, 140, 189}}},
      "the chasm");
}

}  // namespace
}  // namespace q9::test
