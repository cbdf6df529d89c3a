// The rooms: the small figure's walk in the computer room, the hero's and the scientist's
// arrivals in the teleport room, and where Osna's lines stand and how long his mouth moves.
#include "tests/programs/kap2/ship_run.h"
#include "tests/support/timeline.h"

namespace q9::test {
namespace {

// How many frame waits of 0.1 second `steps` makes, as the machine's clock times them (the
// drawing between them takes less than one).
template <class F>
int framesTaken(ShipRun& r, Ship& s, F steps) {
  Clock& clock = r.h.machine().clock();
  double start = clock.elapsed();
  s.waitSeconds(PartProgram::kFrameDelay);
  const double one = clock.elapsed() - start;
  start = clock.elapsed();
  steps();
  return static_cast<int>((clock.elapsed() - start) / one);
}

constexpr uint8_t kStrip = 5, kImage0 = 7, kImage1 = 8, kFront = 9;

// The computer room's pieces as solid blocks: the walkway strip, the figure's two images (2 by
// 1) and the three pieces in front.
Ship& computerRoom(ShipRun& r) {
  Ship& s = r.bench(scene::kComputerRoom);
  s.walkMinX = 124;
  s.walkMaxX = 178;
  s.kit().fillScreen(0);
  s.hatchFrames[0] = SpriteBlock{86, 22, std::vector<uint8_t>(86 * 22, kStrip)};
  s.shipPieces[0] = SpriteBlock{2, 1, {kImage0, kImage0}};
  s.shipPieces[1] = SpriteBlock{2, 1, {kImage1, kImage1}};
  s.gridBackground = SpriteBlock{1, 1, {kFront}};
  s.shipBackgrounds[0] = SpriteBlock{1, 1, {kFront}};
  s.shipBackgrounds[1] = SpriteBlock{1, 1, {kFront}};
  return s;
}

TEST(ComputerRoom, TheSmallFigureStepsThreePixelsAFrameAndIsDrawnOnlyOnTheWalkway) {
  struct Case {
    int from, to;
    int frames;  // drawn, 0.1 s each
    int lastDrawnX;
  };
  const Case cases[] = {
      {150, 210, 18, 201},  // 150, 153, ... 201; 204 to 210 lie past the walkway
      {100, 230, 27, 202},  // 124 to 202 of 100, 103, ... 229
      {178, 124, 19, 124},
      {160, 160, 1, 160},
  };
  for (const Case& c : cases) {
    ShipRun r;
    Ship& s = computerRoom(r);
    s.playerX = c.from;
    s.playerFacing = 0;
    EXPECT_EQ(framesTaken(r, s, [&] { s.walkPlayerTo(c.to); }), c.frames) << c.from << " to " << c.to;
    EXPECT_EQ(s.playerX, c.to);
    GraphicsKit& k = s.kit();
    // The last picture: the figure in the image of the last switch, the strip whole around it.
    EXPECT_EQ(k.getPixel(c.lastDrawnX, 64), c.frames % 2 == 1 ? kImage1 : kImage0) << c.from << " to " << c.to;
    for (int x = 124; x <= 209; ++x) {
      if (x != c.lastDrawnX && x != c.lastDrawnX + 1) {
        EXPECT_EQ(k.getPixel(x, 64), kStrip) << "x " << x;
      }
    }
    EXPECT_EQ(k.getPixel(154, 77), kFront);
  }
}

TEST(ComputerRoom, HereWalksWithinTheRoomAlsoForTheFilm) {
  struct Case {
    int x, y;
  };
  // A click at x 230 in the room, and the film's, whose clicks lie on the panel at its own x.
  for (const Case& c : {Case{230, 100}, Case{300, 199}, Case{20, 199}}) {
    ShipRun r;
    Ship& s = computerRoom(r);
    s.playerX = 150;
    ShipRun::command(s, "GA NAAR DEZE PLAATS", c.x, c.y);
    EXPECT_EQ(s.playerX, c.x < 124 ? 124 : 178) << c.x << "," << c.y;
  }
}

// The teleport room as the hero enters it at x, Osna dead at his place.
void enterTheTeleportRoom(ShipRun& r, int x, int scientistArrives) {
  Ship& s = r.bench();
  s.playerX = x;
  s.playerFacing = 1;
  s.osnaState = 1;
  s.scientistArrives = scientistArrives;
  r.arriveWith(s);
}

// Back from the computer room the hero stands in the teleport room's doorway at x 155, facing
// into the room, at once (no arrival).
TEST(TeleportRoom, BackFromTheComputerRoomTheHeroStandsInTheDoorwayFacingIntoTheRoom) {
  ShipRun r;
  r.h.script(player({"click 180 60"}));  // "GANG NAAR TELEPORT"
  Ship& s = r.bench(scene::kComputerRoom);
  s.playerX = 150;
  s.osnaState = 3;
  r.arriveWith(s);
  r.run();
  EXPECT_EQ(r.field("scene", "state"), (Lines{"14", "12"}));
  EXPECT_TRUE(r.h.events("teleport").empty());
  ASSERT_TRUE(r.last);
  EXPECT_EQ(r.last->playerX, 155);
  EXPECT_EQ(r.last->playerFacing, facing::kLeft);
  const Rect hero{155, 63, 187, 103};
  EXPECT_TRUE(showsBlock(screenPixels(r.h.machine().kit(), hero), hero, r.last->playerFrames[facing::kLeft][0]));
}

TEST(TeleportRoom, TheHeroArrivesByTeleportOnlyOnThePadAndTheScientistWithHimWhenDue) {
  struct Case {
    int x, scientistArrives;
    Lines teleported, flags;
    int playerAt, scientistAt, stillDue;
  };
  const Case cases[] = {
      {40, 0, {"hero"}, {}, 132, 0, 0},
      {40, 1, {"hero", "scientist"}, {"scientistArrives=0", "scientistPresent=1"}, 132, 109, 0},
      // Come from the computer room or the panel: no teleport, and a scientist due stays due,
      // standing on the pad.
      {155, 1, {}, {}, 155, 40, 1},
      {201, 0, {}, {}, 201, 0, 0},
  };
  for (const Case& c : cases) {
    ShipRun r;
    enterTheTeleportRoom(r, c.x, c.scientistArrives);
    r.run();
    EXPECT_EQ(r.field("scene", "state"), Lines{"12"});
    EXPECT_EQ(r.field("teleport", "who"), c.teleported) << c.x;
    EXPECT_EQ(r.newFlags(), c.flags) << c.x;
    EXPECT_TRUE(r.lines().empty()) << c.x;  // no greeting from the dead
    ASSERT_TRUE(r.last.has_value());
    EXPECT_EQ(r.last->playerX, c.playerAt) << c.x;
    EXPECT_EQ(r.last->otherX, c.scientistAt) << c.x;
    EXPECT_EQ(r.last->scientistArrives, c.stillDue) << c.x;
    EXPECT_EQ(r.last->walkMinX, 63);
    EXPECT_EQ(r.last->walkMaxX, 201);
  }
}

// Notes where a line in Osna's colour stands the moment it is drawn.
class TextWatch : public Ship {
 public:
  int leftmost = -1, rightmost = -1;
  void drawTextSaved(std::string_view text, int x, int y, int colour, int shadow, int restore, int slot) override {
    Ship::drawTextSaved(text, x, y, colour, shadow, restore, slot);
    if (restore != 0 || colour != 13) return;
    for (int px = 0; px < 320; ++px)
      for (int py = 48; py < 62; ++py)
        if (kit().getPixel(px, py) == 13) {
          if (leftmost < 0) leftmost = px;
          rightmost = px;
        }
  }
};

TEST(Osna, HisLinesStandOverHisMouthInsideTheScreenWhileItMovesHalfTheirLengthAndOnceMore) {
  // Centred on x 187 at 8 pixels a character; a line that would end past 311 ends there.
  const std::pair<int, int> places[] = {{1, 183}, {7, 159}, {30, 67}, {31, 63}, {32, 55}, {38, 7}};
  for (auto [length, x] : places) EXPECT_EQ(PartProgram::speechX(187, length), x) << length;

  struct Case {
    const char* line;
    int cycles;
  };
  for (const Case& c : {Case{"Zo, ja.", 5}, Case{"Denk ik..", 5}, Case{"Ja.", 3}}) {
    ShipRun r;
    Ship& s = r.bench();
    GraphicsKit& k = s.kit();
    k.fillScreen(0);
    s.osnaDetails[0] = SpriteBlock{1, 1, {kImage0}};
    // Two frames a cycle: the mouth open, then closed.
    EXPECT_EQ(framesTaken(r, s, [&] { s.osnaSays(c.line); }), 2 * c.cycles) << c.line;
    EXPECT_EQ(r.newLines(), Lines{std::string("osna: ") + c.line});
    EXPECT_EQ(k.getPixel(187, 90), 0);  // his mouth closed again
  }
  // The line is drawn in his colour at its place, and gone afterwards.
  for (const char* line : {"Ik ben Osna.", "...is dat je dit amulet terugbrengt..."}) {
    ShipRun r;
    TextWatch& s = r.bench<TextWatch>(scene::kTeleportRoom);
    s.kit().fillScreen(0);
    s.osnaSays(line);
    const int x = PartProgram::speechX(187, static_cast<int>(std::string_view(line).size()));
    EXPECT_GE(s.leftmost, x) << line;
    EXPECT_LT(s.leftmost, x + 8) << line;
    EXPECT_GT(s.rightmost, x + 8 * (static_cast<int>(std::string_view(line).size()) - 1)) << line;
    EXPECT_LE(s.rightmost, 311) << line;
    for (int y = 48; y < 62; ++y) EXPECT_EQ(s.kit().getPixel(s.leftmost, y), 0) << line;
  }
}

}  // namespace
}  // namespace q9::test
