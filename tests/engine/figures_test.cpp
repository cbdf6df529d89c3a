// The figures walk and talk, and the panel shows the inventory and the sentence: positions and
// timings, and the frames and texts on the screen where the game fixes them.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/fixture.h"
#include "tests/support/shot.h"

namespace q9::test {
namespace {

// Solid frames on a screen of colour 1, so that each frame shows in the pixels.
class FigureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p.attach(run.h.machine());
    kit().setGraphicsMode();
    kit().fillScreen(1);
    p.useSolidFrames();
    p.playerY = 71;
  }
  GraphicsKit& kit() { return run.h.machine().kit(); }
  void placePlayer(int x, int facing) {
    p.playerX = x;
    p.playerFacing = facing;
    p.savePlayerBackground();
    p.putPlayerStanding();
  }
  void placeOther(int x, int facing) {
    p.otherX = x;
    p.otherFacing = facing;
    p.saveOtherBackground();
    p.putOtherStanding();
  }
  // Icon k a square of colour 100 + k, and every slot's blank one of colour 50.
  void giveSolidIcons() {
    auto solid = [](int colour) {
      SpriteBlock b;
      b.width = b.height = 21;
      b.pixels.assign(21 * 21, static_cast<uint8_t>(colour));
      return b;
    };
    for (int k = 0; k < 17; ++k) p.itemIcons[static_cast<size_t>(k)] = solid(100 + k);
    for (auto& blank : p.inventorySlotBlanks) blank = solid(50);
  }
  // The colours of the screen inside a rectangle.
  std::vector<int> coloursIn(int x1, int y1, int x2, int y2) {
    std::vector<int> out;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) {
        int c = kit().getPixel(x, y);
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
      }
    std::sort(out.begin(), out.end());
    return out;
  }
  // The box that holds every pixel of a colour: x1, y1, x2, y2 (x1 > x2 when there is none).
  std::array<int, 4> boxOf(int colour) {
    std::array<int, 4> b{320, 200, -1, -1};
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x)
        if (kit().getPixel(x, y) == colour) b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
    return b;
  }

  TestPartRun run;
  TestPart p;
};

TEST_F(FigureTest, AWalkStopsShortOfItsTargetAndAShortOneOnlyTurns) {
  struct Case {
    int from, facing, to, endsAt, facesAfter;
  };
  const Case cases[] = {
      {40, 1, 100, 86, 0},   // steps to 63 and 86, 14 pixels short
      {100, 0, 90, 100, 1},  // less than a step: turns left, stays
      {100, 0, 54, 54, 1},   // exactly two steps
      {100, 1, 100, 100, 1}, // his own place: redrawn as he stands
  };
  for (const auto& c : cases) {
    kit().fillScreen(1);
    placePlayer(c.from, c.facing);
    p.walkPlayerTo(c.to);
    EXPECT_EQ(p.playerX, c.endsAt) << c.from << " to " << c.to;
    EXPECT_EQ(p.playerFacing, c.facesAfter) << c.from << " to " << c.to;
    // He stands at his new place, and nothing of him is left behind.
    EXPECT_EQ(kit().getPixel(c.endsAt + 16, 90), 10 + 20 * c.facesAfter);
    EXPECT_EQ(coloursIn(0, 71, c.endsAt - 1, 111), std::vector<int>{1});
    EXPECT_EQ(coloursIn(c.endsAt + 33, 71, 319, 111), std::vector<int>{1});
  }
}

TEST_F(FigureTest, EveryWalkStartsWithTheFirstFourLegFrames) {
  placePlayer(40, 1);
  p.recordRedraws = true;
  p.walkPlayerTo(100);
  EXPECT_EQ(p.redraws, (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 10}));
  p.redraws.clear();
  p.walkPlayerTo(109);  // one step
  EXPECT_EQ(p.redraws, (std::vector<int>{10, 11, 12, 13, 14, 10}));
  p.redraws.clear();
  p.walkPlayerTo(63);  // two steps back: facing left, drawn at each new place
  EXPECT_EQ(p.redraws, (std::vector<int>{30, 31, 32, 33, 34, 35, 36, 37, 38, 30}));
}

TEST_F(FigureTest, AWalkTakesFourFramesOfATenthASecondAStep) {
  Clock& clock = run.h.machine().clock();
  placePlayer(40, 0);
  double before = clock.elapsed();
  p.walkPlayerTo(224);  // 8 steps and the turn: 33 frames
  EXPECT_EQ(p.playerX, 224);
  double took = clock.elapsed() - before;
  // A wait of 0.1 s ends at the second tick of the DOS clock after it began.
  EXPECT_GE(took, 33 * 0.1);
  EXPECT_LE(took, 33 * 0.115);
}

TEST_F(FigureTest, TheSecondFigureWalksOnTheHerosLineAndKeepsHimOutOfItsBackground) {
  placePlayer(100, 0);
  placeOther(231, 1);
  p.walkOtherTo(162);
  EXPECT_EQ(p.otherX, 162);  // 208, 185, 162
  EXPECT_EQ(p.otherFacing, 1);
  p.walkOtherTo(254);
  EXPECT_EQ(p.otherX, 254);
  EXPECT_EQ(p.otherFacing, 0);

  // Walking right up to the hero: the background saved at the new place does not hold him,
  // and he is still seen.
  kit().fillScreen(1);
  placePlayer(100, 0);
  placeOther(40, 0);
  p.walkOtherTo(110);
  EXPECT_EQ(p.otherX, 109);
  EXPECT_EQ(p.actorBackgrounds[4].pixels[20], 1);  // column 129: the hero lifted out
  EXPECT_EQ(kit().getPixel(105, 90), 10);
  // Walking left onto him: the saved background holds his picture.
  kit().fillScreen(1);
  placePlayer(100, 0);
  placeOther(200, 1);
  p.walkOtherTo(110);
  EXPECT_EQ(p.otherX, 131);
  EXPECT_EQ(p.actorBackgrounds[4].pixels[0], 10);
}

TEST(Speech, LinesStayOnTheScreenAndTheMouthCyclesByLength) {
  const std::pair<int, int> places[][2] = {
      {{40, 10}, {10, 0}},     // x 0 is below 8: 10
      {{300, 10}, {231, 0}},   // 260 + 80 is past 311
      {{160, 10}, {120, 0}},   // centred on the sprite's left edge
      {{20, 1}, {16, 0}},
      {{48, 10}, {8, 0}},      // the first x that stays
      {{47, 10}, {10, 0}},     // 7: below 8
      {{271, 10}, {231, 0}},   // ends at 311 exactly: stays
      {{273, 10}, {231, 0}},   // ends at 313
      {{180, 38}, {7, 0}},     // too long for either clamp: the right one comes last
  };
  for (const auto& c : places) EXPECT_EQ(PartProgram::speechX(c[0].first, c[0].second), c[1].first);
  const std::pair<int, int> cycles[] = {{1, 0}, {5, 2}, {7, 4}, {10, 5}, {20, 10}};
  for (auto [length, n] : cycles) EXPECT_EQ(PartProgram::mouthCycles(length), n) << length;
}

TEST_F(FigureTest, TheHerosMouthMovesForEveryCycleAndTheLineIsErased) {
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"A", {60, 10, 10}},
      {"Kapot", {60, 10, 60, 10, 60, 10, 10}},
  };
  for (const auto& [text, redraws] : cases) {
    placePlayer(40, 0);
    p.recordRedraws = true;
    p.redraws.clear();
    p.playerSay(text);
    EXPECT_EQ(p.redraws, redraws) << text;
  }
  // While it is said, a line of 10 at PlayerX 40 is drawn from x 10, at PlayerY - 15, in colour
  // 14 with an outline of 254; afterwards nothing of it is left.
  placePlayer(40, 0);
  p.recordRedraws = false;
  std::array<int, 4> text{}, outline{};
  p.onRedraw = [&] {
    if (text[2] < 0 || text[0] == 0) {
      text = boxOf(14);
      outline = boxOf(254);
    }
  };
  p.playerSay("Een lampje");
  p.onRedraw = nullptr;
  EXPECT_GE(text[0], 10);
  EXPECT_LE(text[2], 10 + 79);
  EXPECT_GE(text[1], 56);
  EXPECT_LE(text[3], 56 + 13);
  EXPECT_GE(outline[0], 9);
  EXPECT_LE(outline[2], 10 + 80);
  EXPECT_GE(outline[1], 55);
  EXPECT_EQ(boxOf(14)[2], -1);
  EXPECT_EQ(boxOf(254)[2], -1);
  EXPECT_EQ(run.lines(), (std::vector<std::string>{"hero: A", "hero: Kapot", "hero: Een lampje"}));
}

// A room's foreground that reaches into the line's rows (the gate's doorway from row 69, the
// cell's door frame from row 70) is put back after every mouth frame: the line stands whole
// over it until it is erased.
TEST_F(FigureTest, TheForegroundPutBackDuringALineLeavesTheLineWhole) {
  placePlayer(40, 0);
  auto pixelsOf = [&](int colour) {
    int n = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x) n += kit().getPixel(x, y) == colour;
    return n;
  };
  std::vector<int> ink, outline;
  p.onRedraw = [&] {
    ink.push_back(pixelsOf(14));
    outline.push_back(pixelsOf(254));
    for (int y = 62; y <= 72; ++y) kit().drawLine(0, y, 319, y, 3);
  };
  p.playerSay("Een lampje");
  p.onRedraw = nullptr;
  ASSERT_GE(ink.size(), 4u);
  EXPECT_GT(ink[0], 50);
  for (size_t i = 1; i < ink.size(); ++i) {
    EXPECT_EQ(ink[i], ink[0]) << "after redraw " << i;
    EXPECT_EQ(outline[i], outline[0]) << "after redraw " << i;
  }
  EXPECT_EQ(pixelsOf(14), 0);
}

// A program's own forms of the player's lines and the offscreen voice, as rows: the foreground
// once before the line and once after it instead of with each mouth frame; the second figure
// beside the player put back when the player's background is (his standing frame lets it show
// through); a line offscreen centred elsewhere that keeps the player's x there, or gives it back.
TEST_F(FigureTest, AProgramsSpeakerRowsGiveItsOwnFormsOfALine) {
  using Mouth = Speaker<TestPart>::Mouth;
  constexpr Speaker<TestPart> kAround{.logName = speaker::kPlayer, .colour = speaker::kPlayerColour,
                                      .mouth = Mouth::Player, .foregroundAroundTheLine = true};
  constexpr Speaker<TestPart> kBesideTheOther{.logName = speaker::kPlayer, .colour = speaker::kPlayerColour,
                                              .mouth = Mouth::Player, .putsOtherBack = true};
  constexpr Speaker<TestPart> kCentred{.logName = speaker::kOffscreen, .colour = speaker::kPlayerColour,
                                       .mouth = Mouth::None, .centreX = 160};
  constexpr Speaker<TestPart> kCentredKept{.logName = speaker::kOffscreen, .colour = speaker::kPlayerColour,
                                           .mouth = Mouth::None, .centreX = 160, .keepsCentre = true};
  placePlayer(40, 0);
  p.recordRedraws = true;
  say(p, kAround, "Kapot");
  EXPECT_EQ(p.redraws, (std::vector<int>{10, 10}));  // before the mouth opens, and after the line
  p.recordRedraws = false;

  // The player's right half lets what stands behind him show through.
  for (auto& facing : p.playerFrames)
    for (size_t x = 20; x < 33; ++x)
      for (size_t y = 0; y < 41; ++y) facing[0].pixels[y * 33 + x] = 0;
  for (const bool back : {false, true}) {
    kit().fillScreen(1);
    placePlayer(100, 0);
    placeOther(110, 0);
    say(p, back ? kBesideTheOther : kEnginePlayerSpeaker<TestPart>, "Hallo");
    EXPECT_EQ(kit().getPixel(125, 90), back ? 70 : 1) << back;
  }

  for (const auto& [row, x] : {std::pair{kCentred, 40}, std::pair{kCentredKept, 160}}) {
    p.playerX = 40;
    say(p, row, "Een slot.");
    EXPECT_EQ(p.playerX, x);
  }
  EXPECT_EQ(run.lines(), (std::vector<std::string>{"hero: Kapot", "hero: Hallo", "hero: Hallo", "offscreen: Een slot.",
                                                   "offscreen: Een slot."}));
}

// The same figures, with the script taking a screenshot a quarter of a second into the run's
// first wait: the screen as it stands in the middle of a line.
class FigureShotTest : public FigureTest {
 protected:
  void SetUp() override {
    run.h.config.shotsDir = (run.h.dir() / "shots").string();
    run.h.script("wait 0.25\nshot during\n");
    FigureTest::SetUp();
  }
  Shot during() {
    auto shot = readShot(run.h.dir() / "shots" / "during.png");
    EXPECT_TRUE(shot.has_value());
    return shot.value_or(Shot{});
  }
};

TEST_F(FigureShotTest, TheSecondFigureSpeaksInNineWithoutTheHook) {
  placePlayer(100, 0);
  placeOther(200, 1);
  p.recordRedraws = true;
  p.otherSay("Wie is daar?");
  EXPECT_EQ(p.redraws.size(), 1u);  // only before the line is drawn
  // While the line stands, every pixel of its letters is 9, from x 200 - 4 * 12 at y 71 - 15;
  // nothing on the screen is in the hero's colour.
  Shot shot = during();
  ASSERT_EQ(shot.width, 320);
  SpriteBlock letters;
  kit().renderText("Wie is daar?", 9, letters);
  int ink = 0, wrong = 0, hers = 0;
  for (int j = 0; j < letters.height; ++j)
    for (int i = 0; i < letters.width; ++i)
      if (letters.pixels[static_cast<size_t>(j * letters.width + i)] != 0) {
        ++ink;
        wrong += shot.at(152 + i, 56 + j) != 9;
      }
  for (int c : shot.indices) hers += c == 14;
  EXPECT_GT(ink, 50);
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(hers, 0);
  EXPECT_EQ(boxOf(9)[2], -1);  // erased afterwards
  EXPECT_EQ(run.lines(), std::vector<std::string>{"other: Wie is daar?"});
}

TEST_F(FigureTest, AnOffscreenLineIsHighAndShort) {
  Clock& clock = run.h.machine().clock();
  p.playerX = 160;
  double before = clock.elapsed();
  p.playerSayOffscreen("Een slot.");  // 9 characters: 4 frames
  EXPECT_EQ(p.playerY, 50);
  EXPECT_GE(clock.elapsed() - before, 0.4);
  EXPECT_LT(clock.elapsed() - before, 0.5);
  EXPECT_EQ(run.lines(), std::vector<std::string>{"offscreen: Een slot."});
}

TEST_F(FigureTest, TheSentenceStandsAt6132AndARedrawLeavesNothingOfTheOldOne) {
  // What the panel row must hold: on the screen's colour 1, the sentence in 230 at (7,133) and
  // in 228 over it at (6,132).
  auto expected = [&](const std::string& text) {
    std::vector<int> row(320 * 20, 1);
    SpriteBlock letters;
    auto put = [&](int colour, int x0, int y0) {
      kit().renderText(text, colour, letters);
      for (int j = 0; j < letters.height; ++j)
        for (int i = 0; i < letters.width; ++i)
          if (int c = letters.pixels[static_cast<size_t>(j * letters.width + i)]; c != 0 && x0 + i < 320)
            row[static_cast<size_t>((y0 - 130 + j) * 320 + x0 + i)] = c;
    };
    put(230, 7, 133);
    put(228, 6, 132);
    return row;
  };
  auto shown = [&] {
    std::vector<int> row;
    for (int y = 130; y < 150; ++y)
      for (int x = 0; x < 320; ++x) row.push_back(kit().getPixel(x, y));
    return row;
  };
  p.sentence = "GEBRUIK SCHROEVENDRAAIER MET ";
  p.drawSentence();
  EXPECT_EQ(shown(), expected(p.sentence));
  p.sentence = "GA NAAR ";
  p.drawSentence();
  EXPECT_EQ(shown(), expected(p.sentence));
}

TEST_F(FigureTest, TheInventoryShowsSixIconsFromTheFirstVisibleItem) {
  giveSolidIcons();
  p.addItem("KEPI");
  p.addItem("BATTERIJEN");
  p.addItem("ONBEKEND");  // no icon of its own: the stone's
  EXPECT_EQ(kit().getPixel(230, 153), 103);
  EXPECT_EQ(kit().getPixel(254 + 20, 153 + 20), 116);
  EXPECT_EQ(kit().getPixel(278, 153), 100);
  EXPECT_EQ(kit().getPixel(230, 177), 50);
  EXPECT_EQ(kit().getPixel(298, 197), 50);
  p.removeItem("KEPI");
  EXPECT_EQ(kit().getPixel(230, 153), 116);
  EXPECT_EQ(kit().getPixel(278, 153), 50);
}

TEST(Inventory, ItemsAddedComeIntoViewAndRemovedOnesCloseTheGap) {
  TestPartRun r;
  TestPart p;
  p.attach(r.h.machine());
  for (int i = 0; i < 6; ++i) p.addItem("ITEM" + std::to_string(i));
  EXPECT_EQ(p.firstVisibleItem, 0);
  p.addItem("ITEM6");  // the 7th
  EXPECT_EQ(p.itemCount, 7);
  EXPECT_EQ(p.firstVisibleItem, 3);
  p.addItem("ITEM7");
  p.addItem("ITEM8");
  p.addItem("ITEM9");  // the 10th
  EXPECT_EQ(p.firstVisibleItem, 6);

  p.removeItem("ITEM2");
  EXPECT_EQ(p.itemCount, 9);
  EXPECT_EQ(p.inventoryItems[2], "ITEM3");
  EXPECT_EQ(p.inventoryItems[8], "ITEM9");
  EXPECT_EQ(p.inventoryItems[9], "");
  EXPECT_EQ(p.firstVisibleItem, 6);  // the view stays
  p.removeItem("NIET");
  EXPECT_EQ(p.itemCount, 9);

  TestPartRun r2;
  TestPart q;
  q.attach(r2.h.machine());
  q.addItem("STEEN");
  q.removeItem("STEEN");
  EXPECT_EQ(q.itemCount, 0);
  EXPECT_EQ(q.inventoryItems[0], "");
  EXPECT_EQ(r2.field("item", "op"), (std::vector<std::string>{"add", "remove"}));
  EXPECT_EQ(r2.field("item", "name"), (std::vector<std::string>{"STEEN", "STEEN"}));
}

TEST(Inventory, IconNumbers) {
  const std::pair<const char*, int> icons[] = {
      {"STEEN", 0}, {"SCHERVEN", 1}, {"DYNAMIET", 8}, {"ZENDER & KABEL", 13}, {"BATTERIJEN", 16},
      {"ONBEKEND", 0}, {"steen", 0},
  };
  for (auto [name, icon] : icons) EXPECT_EQ(PartProgram::itemIconIndex(name), icon) << name;
}

// Each of the six slots shows the icon of its own item, the sixth as much as the first.
TEST_F(FigureTest, EverySlotOfTheInventoryShowsItsItemsIcon) {
  giveSolidIcons();
  const std::pair<const char*, int> items[] = {{"STEEN", 100},    {"SCHERVEN", 101},  {"DYNAMIET", 108},
                                               {"KEPI", 103}, {"BATTERIJEN", 116}, {"ZENDER & KABEL", 113}};
  for (auto [name, colour] : items) p.inventoryAddRemove(name, 0);
  for (int k = 0; k < 6; ++k) {
    const int x = 230 + 24 * (k % 3), y = k < 3 ? 153 : 177;
    EXPECT_EQ(coloursIn(x, y, x + 20, y + 20), std::vector<int>{items[k].second}) << "slot " << k;
  }
}

// The second figure walks like the hero: the turn, legs 1 to 4 on one step and 5 to 8 on the
// next, in the frames of the way it faces, drawn at each new place; then it stands.
TEST_F(FigureTest, TheSecondFiguresLegFramesBothWays) {
  placePlayer(20, 0);
  placeOther(200, 1);
  std::vector<int> seen;
  p.onRedraw = [&] { seen.push_back(kit().getPixel(p.otherX + 5, p.playerY + 5)); };
  p.walkOtherTo(154);  // two steps left
  EXPECT_EQ(seen, (std::vector<int>{90, 91, 92, 93, 94, 95, 96, 97, 98, 90}));
  EXPECT_EQ(p.otherX, 154);
  seen.clear();
  p.walkOtherTo(200);  // two steps right
  EXPECT_EQ(seen, (std::vector<int>{70, 71, 72, 73, 74, 75, 76, 77, 78, 70}));
  EXPECT_EQ(p.otherX, 200);
}

// The hero's line as it stands: at PlayerX 40 a line of 10 starts at x 10 (40 - 40 is below
// 8), its top at PlayerY - 15, in 14 with an outline of 254 a pixel around every letter.
TEST_F(FigureShotTest, TheHerosLineStandsInFourteenWithItsOutline) {
  placePlayer(40, 0);
  p.playerSay("Een lampje");
  Shot shot = during();
  ASSERT_EQ(shot.width, 320);
  std::vector<int> want(320 * 17, 1);  // rows 55 to 71 on the screen of colour 1
  SpriteBlock letters;
  auto put = [&](int colour, int x0, int y0) {
    kit().renderText("Een lampje", colour, letters);
    for (int j = 0; j < letters.height; ++j)
      for (int i = 0; i < letters.width; ++i)
        if (letters.pixels[static_cast<size_t>(j * letters.width + i)] != 0)
          want[static_cast<size_t>((y0 + j - 55) * 320 + x0 + i)] = colour;
  };
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx != 0 || dy != 0) put(254, 10 + dx, 56 + dy);
  put(14, 10, 56);
  std::vector<int> shown;
  for (int y = 55; y < 71; ++y)
    for (int x = 0; x < 320; ++x) shown.push_back(shot.at(x, y));
  want.resize(shown.size());
  EXPECT_EQ(shown, want);
}

}  // namespace
}  // namespace q9::test
