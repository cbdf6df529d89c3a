/*
 * Holds the fixed tables of the data set and the lookups on them. Pictures, tunes and voices are
 * constexpr arrays; the cuts are built by code on first use, because many ids and rectangles
 * follow from a frame number. A cut ties a piece to two places: its rectangle on a sheet and the
 * position where it is put on the screen. Rectangles include both corners, so {1, 1, 27, 46} is 27
 * by 46. Callers get spans, pointers and references into static tables, which they do not own.
 */
#include "data/inventory.h"

#include <array>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace q9::data {
namespace {

using K = PictureKind;

// A row gives name, kind, width, height, palette and screen position: a 75-row panel at y 125
// reaches down to row 199, right below a 125-row scene. The painted image must have exactly this
// size, or the generator stops. Names are compared with their case, so `C_gwp10.dat` and
// `EINDE.DAT` have to be spelled just so.
constexpr PictureSpec kPictures[] = {
    // The part programs.
    {"q9_4.dat", K::Panel, 320, 75, 3, 0, 125},
    {"q9_20.dat", K::Panel, 320, 75, 3, 0, 125},
    {"q9_14.dat", K::Scene, 320, 125, 3, 0, 0},
    {"q9_9.dat", K::Scene, 320, 125, 3, 0, 0},
    {"q9_28.dat", K::Scene, 320, 125, 3, 0, 0},
    {"q9_29.dat", K::Scene, 320, 125, 3, 0, 0},
    {"slotc.gif", K::Scene, 320, 125, 3, 0, 0},
    {"q9_30.dat", K::InScene, 100, 116, 3, 110, 5},
    {"q9_18.dat", K::Scene, 320, 125, 3, 0, 0},
    {"q9_25.dat", K::Scene, 320, 125, 3, 0, 0},
    {"q9_24.dat", K::Scene, 320, 125, 3, 0, 0},
    {"c_gwp01.dat", K::Scene, 320, 125, 3, 0, 0},
    {"c_gwp06.dat", K::Scene, 320, 125, 3, 0, 0},
    {"c_gwp07.dat", K::Scene, 320, 125, 3, 0, 0},
    {"c_gwp02.dat", K::Scene, 320, 125, 3, 0, 0},
    {"c_gwp09.dat", K::Scene, 320, 125, 3, 0, 0},
    {"scherm1.dat", K::InScene, 200, 100, 3, 18, 10},
    {"scherm2.dat", K::InScene, 200, 100, 3, 18, 10},
    {"scherm3.dat", K::InScene, 200, 100, 3, 18, 10},
    {"scherm4.dat", K::InScene, 200, 100, 3, 18, 10},
    {"c_gwp03.dat", K::Scene, 320, 125, 3, 0, 0},
    {"c_gwp04.dat", K::Scene, 320, 125, 3, 0, 0},
    {"C_gwp10.dat", K::Scene, 320, 125, 3, 0, 0},
    {"c_gwp08.dat", K::Scene, 320, 125, 3, 0, 0},
    {"c_gwp05.dat", K::Scene, 320, 125, 3, 0, 0},
    // The start program.
    {"q9_16.dat", K::Screen, 320, 200, 4, 0, 0},
    {"q9_3.dat", K::Screen, 208, 114, 3, 56, 43},
    {"q9_22.dat", K::Screen, 320, 200, 3, 0, 0},
    {"q9_17.dat", K::Screen, 320, 200, 3, 0, 0},
    {"q9_21.dat", K::Screen, 320, 200, 3, 0, 0},
    {"q9_11.dat", K::Screen, 320, 200, 3, 0, 0},
    {"EINDE.DAT", K::Screen, 320, 200, 3, 0, 0},
    {"q9_36.dat", K::Screen, 320, 200, 5, 0, 0},
    // Sprite sheets.
    {"q9_1.dat", K::Sheet, 320, 200, 3, 0, 0},
    {"q9_31.dat", K::Sheet, 320, 200, 3, 0, 0},
    {"q9_33.dat", K::Sheet, 320, 200, 3, 0, 0},
    {"q9_32.dat", K::Sheet, 320, 200, 3, 0, 0},
    {"q9_27.dat", K::Sheet, 320, 200, 3, 0, 0},
    {"q9_8.dat", K::Sheet, 320, 200, 3, 0, 0},
    {"q9_15.dat", K::Sheet, 320, 200, 3, 0, 0},
};

// Short names that keep the put mode to one letter in the long table below.
constexpr Put T = Put::Transparent;
constexpr Put O = Put::Opaque;

// `x` and `y` are the put position. `over` names what lies under an opaque piece, `within` the
// piece whose sheet pixels this one shares. `edge` comes before `within`, so a call that sets
// `within` has to spell out the two arguments before it.
Cut piece(std::string_view id, std::string_view sheet, Rect rect, Put put, int x, int y,
          std::string_view over = {}, bool edge = false, std::string_view within = {}) {
  Cut c;
  c.id = id;
  c.sheet = sheet;
  c.rect = rect;
  c.put = put;
  c.x = x;
  c.y = y;
  c.over = over;
  c.edgeIsBackground = edge;
  c.within = within;
  return c;
}

// Table order counts: composeSheet pastes the pieces of a sheet in this order, and cut() returns
// the first match, so a second row with the same id would not be found by it.
std::vector<Cut> makeCuts() {
  std::vector<Cut> c;
  auto add = [&](Cut cut) { c.push_back(cut); };
  static std::deque<std::string> names;  // backing store for the generated ids (stable)
  // Gives a view of a string that outlives this function. push_back on a deque leaves the existing
  // elements where they are, so views handed out earlier stay valid; a vector could move its
  // strings when it grows.
  auto name = [&](const std::string& s) -> std::string_view {
    names.push_back(s);
    return names.back();
  };

  // The panel: the six empty slots (cut in screen coordinates).
  for (int k = 0; k < 6; ++k) {
    // Two rows of three boxes, 21 pixels square with 3 pixels between them. Slot 4 is column 1 of
    // the lower row: x = 230 + 24 = 254, y = 177, so it covers 254..274 by 177..197. The
    // rectangle's corner is also the put position.
    int x = 230 + 24 * (k % 3), y = k < 3 ? 153 : 177;
    add(piece(name("panel.slot" + std::to_string(k)), "q9_4.dat", {x, y, x + 20, y + 20}, O, x, y,
         "q9_4.dat", true));
  }

  // "q9_1.dat": the item icons and the part programs' room pieces.
  for (int k = 0; k < 17; ++k) {
    // Eight icons in the upper row and nine in the lower, 21 pixels square with one pixel between
    // them. Icon 7 starts at x 96 + 154 = 250, icon 8 goes back to x 96 at y 143, and icon 16 ends
    // at x 292. The put position is that of slot 0; another slot needs placeAt with its own
    // position.
    int x = 96 + 22 * (k < 8 ? k : k - 8), y = k < 8 ? 121 : 143;
    add(piece(name("icon" + std::to_string(k)), "q9_1.dat", {x, y, x + 20, y + 20}, O, 230, 153));
  }
  // The frames differ in size and in put x, so a new width has to be checked against its own
  // position: the first covers screen columns 146..172, the last 170..199.
  add(piece("cell.lamp0", "q9_1.dat", {1, 1, 27, 46}, O, 146, 16, "q9_14.dat"));
  add(piece("cell.lamp1", "q9_1.dat", {29, 1, 60, 47}, O, 146, 16, "q9_14.dat"));
  add(piece("cell.lamp2", "q9_1.dat", {62, 1, 90, 47}, O, 169, 16, "q9_14.dat"));
  add(piece("cell.lamp3", "q9_1.dat", {92, 1, 121, 46}, O, 170, 16, "q9_14.dat"));
  // Five rows from y 58 end at row 62, and the next piece starts at row 63 in the same column, so
  // the two meet without a gap.
  add(piece("cell.brokenLamp", "q9_1.dat", {123, 1, 127, 5}, O, 169, 58, "q9_14.dat"));
  add(piece("cell.shard", "q9_1.dat", {123, 7, 127, 12}, T, 169, 63));
  add(piece("cell.shards", "q9_1.dat", {123, 14, 129, 19}, T, 168, 106));
  add(piece("cell.bareFloor", "q9_1.dat", {123, 21, 128, 25}, O, 74, 106, "q9_14.dat"));
  add(piece("cell.flyingStone", "q9_1.dat", {123, 27, 128, 31}, T, 130, 69));
  // Frames of 36 by 36, 37 columns apart; frame 6 covers sheet columns 223..258. They share one
  // put position and are opaque, so a frame replaces the one before it completely.
  for (int k = 0; k < 7; ++k)
    add(piece(name("cell.smoke" + std::to_string(k)), "q9_1.dat", {1 + 37 * k, 49, 36 + 37 * k, 84},
         O, 109, 77, "q9_14.dat"));
  // 83 by 71 pixels from (237, 54) end at (319, 124), the very corner of the 320x125 scene. A
  // larger rectangle would run into the panel or off the screen.
  add(piece("cell.doorOpen", "q9_1.dat", {0, 86, 82, 156}, T, 237, 54));
  // The five frames keep their top at row 75 while the put x moves left from 134 to 121 as they
  // widen from 16 to 23 columns.
  add(piece("cell.foam0", "q9_1.dat", {129, 1, 144, 10}, T, 134, 75));
  add(piece("cell.foam1", "q9_1.dat", {146, 1, 162, 17}, T, 133, 75));
  add(piece("cell.foam2", "q9_1.dat", {164, 1, 183, 30}, T, 127, 75));
  add(piece("cell.foam3", "q9_1.dat", {185, 1, 207, 38}, T, 121, 75));
  add(piece("cell.foam4", "q9_1.dat", {209, 1, 231, 38}, T, 121, 75));
  add(piece("corridor.upperLampDark", "q9_1.dat", {123, 45, 176, 47}, T, 133, 8));
  add(piece("corridor.lowerLampDark", "q9_1.dat", {123, 41, 160, 43}, T, 141, 23));
  add(piece("corridor.kepiFloor", "q9_1.dat", {131, 12, 139, 16}, T, 124, 113));
  add(piece("corridor.lighterFloor", "q9_1.dat", {96, 118, 99, 119}, T, 133, 112));
  add(piece("corridor.weaponFloor", "q9_1.dat", {131, 18, 137, 19}, T, 133, 110));
  add(piece("corridor.extinguisherFloor", "q9_1.dat", {108, 105, 122, 109}, T, 108, 113));
  add(piece("corridor.transmitterFloor", "q9_1.dat", {108, 111, 112, 115}, T, 113, 107));
  add(piece("corridor.rightDoorOpen", "q9_1.dat", {84, 86, 94, 145}, O, 203, 57, "q9_9.dat"));
  add(piece("corridor.leftDoorOpen", "q9_1.dat", {96, 86, 100, 116}, O, 131, 60, "q9_9.dat"));
  add(piece("corridor.backRightDoorOpen", "q9_1.dat", {102, 86, 106, 116}, O, 183, 60, "q9_9.dat"));
  add(piece("corridor.rearDoorOpen", "q9_1.dat", {108, 86, 123, 103}, O, 152, 61, "q9_9.dat"));
  add(piece("lock.screwHole", "q9_1.dat", {123, 111, 133, 119}, T, 112, 5));
  // Put positions are screen coordinates even over a picture that does not start at (0, 0).
  // `q9_30.dat` lies at (110, 5), so (144, 66) is its pixel (34, 61).
  add(piece("lock.relayLoose", "q9_1.dat", {135, 111, 139, 115}, O, 144, 66, "q9_30.dat"));
  add(piece("lock.socketEmpty", "q9_1.dat", {189, 98, 212, 108}, O, 129, 63, "q9_30.dat"));
  add(piece("compound.skeleton", "q9_1.dat", {130, 21, 152, 33}, T, 168, 111));
  add(piece("compound.upperDrawerOpen", "q9_1.dat", {125, 86, 155, 104}, T, 210, 80));
  add(piece("compound.lowerDrawerOpen", "q9_1.dat", {157, 86, 187, 108}, T, 210, 93));
  // Covers 213..240 by 80..83, inside the open upper drawer's 210..240 by 80..98. When both are
  // shown, this one has to be put after the drawer to lie on top.
  add(piece("compound.upperDrawerEmptied", "q9_1.dat", {128, 106, 155, 109}, T, 213, 80));
  add(piece("compound.lowerDrawerEmptied", "q9_1.dat", {157, 110, 184, 116}, T, 212, 93));
  add(piece("compound.dynamite", "q9_1.dat", {154, 19, 158, 26}, O, 69, 103, "q9_25.dat"));
  // Seven frames of 7 by 6, 8 columns apart: frame 6 covers sheet columns 226..232.
  for (int k = 0; k < 7; ++k)
    add(piece(name("compound.glitter" + std::to_string(k)), "q9_1.dat",
         {178 + 8 * k, 42, 184 + 8 * k, 47}, O, 110, 107, "q9_24.dat"));
  add(piece("ship.hatchOpen", "q9_1.dat", {233, 1, 297, 39}, O, 54, 69, "c_gwp01.dat", true));
  add(piece("ship.screwHole", "q9_1.dat", {164, 32, 174, 40}, T, 3, 3));
  add(piece("ship.relay", "q9_1.dat", {189, 86, 213, 96}, O, 226, 51, "c_gwp07.dat"));
  add(piece("ship.cable", "q9_1.dat", {215, 86, 224, 104}, O, 244, 54, "c_gwp07.dat"));
  add(piece("base.leftDoorOpen", "q9_1.dat", {260, 41, 284, 87}, O, 137, 59, "c_gwp03.dat"));
  add(piece("base.rightDoorOpen", "q9_1.dat", {286, 41, 304, 98}, O, 249, 57, "c_gwp03.dat"));
  add(piece("base.mirror", "q9_1.dat", {114, 111, 121, 119}, T, 238, 106));
  // Both pieces are 88 by 27 with the same put position, so one can be swapped for the other
  // without restoring the background.
  add(piece("lab.lights1", "q9_1.dat", {1, 165, 88, 191}, O, 179, 36, "c_gwp05.dat", true));
  add(piece("lab.lights2", "q9_1.dat", {90, 165, 177, 191}, O, 179, 36, "c_gwp05.dat", true));

  // The figures: walking frames, right on "q9_31.dat", left on "q9_33.dat".
  constexpr std::array<int, 18> kRight = {1, 10, 12, 40, 42, 73, 75, 106, 108, 140,
                                          142, 170, 172, 203, 205, 236, 238, 270};
  // Both arrays hold pairs of first and last column, two numbers a frame, because the widths vary
  // too much for a fixed step. Frame k uses entries 2k and 2k + 1: frame 2 here is 42..68, and
  // frame 4 only 89..98.
  constexpr std::array<int, 18> kLeft = {1, 10, 12, 40, 42, 68, 70, 87, 89, 98,
                                         100, 128, 130, 156, 158, 176, 178, 187};
  // The order fixes the row on both sheets, so it must match how the sheets are laid out.
  const char* who[] = {"hero", "guard", "scientist"};
  for (int f = 0; f < 3; ++f) {
    // Rows are 41 high with one free row between them: 1..41, 43..83 and 85..125. The pieces below
    // them start at row 127.
    int y = 1 + 42 * f;
    for (int k = 0; k < 9; ++k) {
      add(piece(name(std::string(who[f]) + ".right" + std::to_string(k)), "q9_31.dat",
           {kRight[2 * k], y, kRight[2 * k + 1], y + 40}, T, 109, 71));
      add(piece(name(std::string(who[f]) + ".left" + std::to_string(k)), "q9_33.dat",
           {kLeft[2 * k], y, kLeft[2 * k + 1], y + 40}, T, 109, 71));
    }
    // The mouths have their own column with a step of 12 rows: 1..11, 13..23 and 25..35.
    int my = 1 + 12 * f;
    add(piece(name(std::string(who[f]) + ".mouthRight"), "q9_31.dat", {300, my, 309, my + 10}, T, 109, 71));
    add(piece(name(std::string(who[f]) + ".mouthLeft"), "q9_33.dat", {189, my, 198, my + 10}, T, 109, 71));
  }
  // Put y and height go together so that the feet stay on row 111, where the walking frames also
  // end: 65 + 47 - 1 here, and 63 + 49 - 1 for the taller reach4. The crouching frames reach it as
  // well, 83 + 29 - 1. Change a height and the put y has to follow.
  add(piece("hero.reach0", "q9_31.dat", {1, 127, 16, 173}, T, 109, 65));
  add(piece("hero.reach1", "q9_31.dat", {18, 127, 31, 173}, T, 109, 65));
  add(piece("hero.reach2", "q9_31.dat", {33, 127, 43, 173}, T, 109, 65));
  add(piece("hero.reach3", "q9_31.dat", {45, 127, 54, 173}, T, 109, 65));
  add(piece("hero.reach4", "q9_31.dat", {56, 127, 65, 175}, T, 109, 63));
  add(piece("hero.crouchRight", "q9_31.dat", {272, 1, 298, 29}, T, 141, 83));
  add(piece("hero.crouchLeft", "q9_33.dat", {189, 37, 215, 65}, T, 75, 83));
  add(piece("hero.reachLeft", "q9_33.dat", {189, 67, 204, 113}, T, 85, 65));
  add(piece("guard.spray", "q9_31.dat", {296, 61, 317, 101}, T, 150, 71));
  add(piece("scientist.kneel", "q9_31.dat", {272, 31, 298, 59}, T, 90, 75));
  add(piece("hero.weapon", "q9_31.dat", {272, 61, 294, 101}, T, 117, 71));
  // Frames 11 to 14 of a series whose frames 0 to 10 are cut from `q9_32.dat` further down. Pieces
  // are found by id, so the split over two sheets makes no difference to a lookup.
  add(piece("depth0.11", "q9_31.dat", {217, 127, 229, 160}, T, 154, 70));
  add(piece("depth0.12", "q9_31.dat", {231, 127, 243, 160}, T, 154, 70));
  add(piece("depth0.13", "q9_31.dat", {245, 127, 259, 167}, T, 155, 69));
  add(piece("depth0.14", "q9_31.dat", {261, 127, 277, 167}, T, 152, 71));
  // The first two series share a strip of the sheet: one has a step of 13 and ends at column 143,
  // the next starts at 145 with a step of 12 and ends at 215, just before depth0.11 at 217. The
  // third has its strip on the other sheet.
  for (int k = 0; k < 6; ++k) {
    add(piece(name("hero.teleport" + std::to_string(k)), "q9_31.dat",
         {67 + 13 * k, 127, 78 + 13 * k, 169}, T, 39, 62));
    add(piece(name("scientist.teleport" + std::to_string(k)), "q9_31.dat",
         {145 + 12 * k, 127, 155 + 12 * k, 169}, T, 40, 62));
    add(piece(name("chasm.teleport" + std::to_string(k)), "q9_33.dat",
         {73 + 13 * k, 127, 84 + 13 * k, 169}, T, 167, 70));
  }

  // "q9_32.dat": the guard's fall, the hero in the corridor's depth, the fishing line, Osna,
  // the scientist in the hatch.
  constexpr Rect kFall[] = {{0, 0, 30, 40},    {32, 0, 62, 42},   {64, 0, 94, 49},
                            {96, 0, 126, 49},  {128, 0, 164, 49}, {166, 0, 202, 49},
                            {204, 0, 235, 49}, {237, 0, 268, 49}, {270, 0, 303, 49},
                            {0, 51, 36, 100},  {38, 51, 70, 100}, {72, 51, 103, 100},
                            {105, 51, 136, 106}, {138, 51, 171, 106}};
  // The put y makes up for the height: 41 rows from 71, 43 rows from 69 and 50 rows from 62 all
  // end at row 111. The last two frames are 56 rows high and reach row 117.
  for (int k = 0; k < 14; ++k)
    add(piece(name("corridor.fall" + std::to_string(k)), "q9_32.dat", kFall[k], O, 108,
         k == 0 ? 71 : k == 1 ? 69 : 62, "q9_9.dat"));
  constexpr Rect kDepthAway[] = {{259, 151, 264, 165}, {252, 151, 257, 166}, {245, 158, 250, 173},
                                 {237, 158, 243, 175}, {229, 158, 235, 175}, {221, 158, 227, 179},
                                 {213, 158, 219, 179}, {309, 116, 316, 139}, {300, 116, 307, 139},
                                 {288, 116, 298, 144}, {276, 116, 286, 144}, {262, 116, 274, 149},
                                 {248, 116, 260, 149}, {230, 116, 246, 156}, {213, 116, 228, 156}};
  // The frames grow with their number, from 6 by 15 to 16 by 41, yet the table gives them one put
  // position. Their place in the array is the number in the id, so reordering the rectangles
  // renames the frames.
  for (int k = 0; k < 15; ++k)
    add(piece(name("depth1." + std::to_string(k)), "q9_32.dat", kDepthAway[k], T, 152, 66));
  constexpr Rect kDepthBack[] = {{213, 181, 218, 195}, {220, 181, 225, 196}, {227, 181, 232, 196},
                                 {234, 177, 240, 194}, {242, 177, 248, 194}, {250, 175, 256, 196},
                                 {258, 175, 264, 196}, {266, 151, 273, 174}, {275, 151, 282, 174},
                                 {284, 146, 294, 174}, {296, 146, 306, 174}};
  // These grow too, from 6 by 15 to 11 by 29, and the series goes on with the 13 by 34 of
  // depth0.11.
  for (int k = 0; k < 11; ++k)
    add(piece(name("depth0." + std::to_string(k)), "q9_32.dat", kDepthBack[k], T, 158, 66));
  // The upper 21 of the 24 rows of depth0.7, which is {266, 151, 273, 174}. composeSheet does not
  // paste it separately, so a change to that rectangle has to be carried over here.
  add(piece("ship.smallHero1", "q9_32.dat", {266, 151, 273, 171}, T, 124, 64, {}, false, "depth0.7"));
  // Two rows of three, 70 by 23 each, 71 columns apart. Frame 4 is the middle of the lower row:
  // 71..140 by 167..189.
  for (int k = 0; k < 6; ++k)
    add(piece(name("chasm.fishing" + std::to_string(k)), "q9_32.dat",
         {71 * (k % 3), k < 3 ? 143 : 167, 71 * (k % 3) + 69, k < 3 ? 165 : 189}, O, 111, 93,
         "q9_24.dat"));
  // Ends at column 196 and starts at row 90, just like osna.alive (157 + 40 - 1 = 196), so it
  // covers that piece's upper right corner. Move one and the other has to move with it.
  add(piece("osna.mouth", "q9_32.dat", {161, 108, 170, 114}, O, 187, 90, "c_gwp01.dat"));
  add(piece("osna.amulet", "q9_32.dat", {144, 108, 159, 118}, T, 172, 86));
  add(piece("osna.alive", "q9_32.dat", {102, 118, 141, 131}, T, 157, 90));
  add(piece("osna.dead", "q9_32.dat", {102, 108, 142, 116}, T, 157, 95));
  add(piece("osna.dragged", "q9_32.dat", {143, 120, 180, 136}, T, 137, 87));
  for (int k = 0; k < 7; ++k) {
    // Four frames lie in a row from x 173 and three in another from x 0, all 33 by 40. Frame 3 is
    // 275..307 by 75..114; frame 4 starts over at 0..32 by 102..141.
    Rect r = k < 4 ? Rect{173 + 34 * k, 75, 205 + 34 * k, 114}
                   : Rect{34 * (k - 4), 102, 34 * (k - 4) + 32, 141};
    add(piece(name("ship.hatch" + std::to_string(k)), "q9_32.dat", r, O, 97, 65, "c_gwp01.dat"));
  }
  // Frames of 43 by 11 in two rows of three; frame 5 covers 261..303 by 63..73.
  for (int k = 0; k < 6; ++k)
    add(piece(name("osna.teleport" + std::to_string(k)), "q9_32.dat",
         {173 + 44 * (k % 3), k < 3 ? 51 : 63, 215 + 44 * (k % 3), k < 3 ? 61 : 73}, T, 41, 94));

  // "q9_27.dat": the intro's pieces and the escape's second animation.
  add(piece("intro.zoomSource", "q9_27.dat", {1, 1, 80, 68}, Put::None, 1, 70));
  add(piece("intro.shipRising", "q9_27.dat", {244, 34, 317, 65}, T, 128, 40));
  add(piece("intro.shipCrossing", "q9_27.dat", {244, 1, 317, 32}, T, 0, 100));
  add(piece("intro.leaving", "q9_27.dat", {163, 1, 242, 68}, T, 1, 1));
  add(piece("intro.flyPast", "q9_27.dat", {82, 1, 161, 68}, T, 128, 0));
  // 60 rows from y 140 end at row 199, the bottom of the screen.
  for (int k = 0; k < 3; ++k)
    add(piece(name("intro.ground" + std::to_string(k)), "q9_27.dat", {1 + 81 * k, 78, 80 + 81 * k, 137},
         O, 0, 140));
  // Sixteen frames, six to a row, so the last row holds four. Frame 15 is column 3 of row 2: x = 1
  // + 144 = 145, y = 139 + 18 = 157.
  for (int k = 0; k < 16; ++k) {
    int x = 1 + 48 * (k % 6), y = 139 + 9 * (k / 6);
    // `over` is a piece id here and not a picture name: the frames lie on court.building, which
    // covers 116..228 by 139..199 on the screen.
    add(piece(name("escape.b" + std::to_string(k)), "q9_27.dat", {x, y, x + 46, y + 7}, O, 155, 168,
         "court.building", true));
  }

  // "q9_8.dat": the menu's boxes, the court and the escape.
  add(piece("menu.options0", "q9_8.dat", {123, 96, 176, 146}, O, 107, 74));
  add(piece("menu.options1", "q9_8.dat", {177, 96, 229, 146}, O, 161, 74));
  add(piece("menu.tick", "q9_8.dat", {113, 125, 121, 134}, T, 116, 79));
  add(piece("menu.quit", "q9_8.dat", {73, 148, 171, 168}, O, 111, 89));
  // Again two parts, joined on the screen between columns 164 and 165, although they lie at
  // opposite sides of the sheet.
  add(piece("menu.load0", "q9_8.dat", {0, 0, 65, 70}, O, 99, 64));
  add(piece("menu.load1", "q9_8.dat", {264, 85, 319, 155}, O, 165, 64));
  // Three parts make a box of 97 by 68: columns 111..159 and 160..207 side by side down to row 99,
  // then the full width from row 100. A change to one part's size opens a seam unless the others
  // follow.
  add(piece("menu.new0", "q9_8.dat", {0, 72, 48, 105}, O, 111, 66));
  add(piece("menu.new1", "q9_8.dat", {272, 157, 319, 190}, O, 160, 66));
  add(piece("menu.new2", "q9_8.dat", {173, 157, 269, 190}, O, 111, 100));
  add(piece("menu.empty", "q9_8.dat", {1, 171, 163, 191}, O, 78, 89));
  add(piece("court.ship", "q9_8.dat", {1, 111, 71, 169}, T, 122, 68));
  add(piece("court.floor", "q9_8.dat", {90, 92, 121, 123}, O, 0, 0));
  add(piece("court.bench", "q9_8.dat", {73, 92, 88, 131}, O, 64, 160));
  add(piece("court.planet", "q9_8.dat", {67, 1, 174, 90}, T, 211, 110));
  add(piece("court.sky", "q9_8.dat", {176, 63, 210, 91}, T, 237, 48));
  add(piece("court.building", "q9_8.dat", {176, 1, 288, 61}, T, 116, 139));
  // Four frames to a row: frame 9 is column 1 of row 2, x = 229 and y = 85. On the screen they
  // overlap the area of the escape.b frames.
  for (int k = 0; k < 10; ++k) {
    int x = 212 + 17 * (k % 4), y = 63 + 11 * (k / 4);
    add(piece(name("escape.a" + std::to_string(k)), "q9_8.dat", {x, y, x + 15, y + 9}, O, 152, 166,
         "court.building", true));
  }

  // "q9_15.dat": the judge and the hero's close-up.
  add(piece("court.judge", "q9_15.dat", {172, 0, 295, 111}, T, 98, 48));
  // The frame the judge already shows, so it has no pixels of its own on the sheet. Its put
  // position follows from the judge's: 200 - 172 = 28 columns in and 61 rows down, so 98 + 28 =
  // 126 and 48 + 61 = 109. The two other mouths have the same size and position and can replace
  // it.
  add(piece("court.judgeMouth0", "q9_15.dat", {200, 61, 264, 85}, T, 126, 109, {}, false, "court.judge"));
  add(piece("court.judgeMouth1", "q9_15.dat", {1, 124, 65, 148}, T, 126, 109));
  add(piece("court.judgeMouth2", "q9_15.dat", {67, 124, 131, 148}, T, 126, 109));
  // Found the same way: 37 columns in and 35 rows down from (98, 48) is (135, 83).
  add(piece("court.judgeEyes0", "q9_15.dat", {209, 35, 260, 45}, T, 135, 83, {}, false, "court.judge"));
  add(piece("court.judgeEyes1", "q9_15.dat", {199, 120, 250, 130}, T, 135, 83));
  add(piece("court.judgeEyes2", "q9_15.dat", {199, 132, 250, 142}, T, 135, 83));
  add(piece("court.closeUp", "q9_15.dat", {0, 0, 170, 98}, T, 75, 101));
  add(piece("court.heroMouth0", "q9_15.dat", {54, 62, 109, 84}, T, 129, 164, {}, false, "court.closeUp"));
  add(piece("court.heroMouth1", "q9_15.dat", {1, 100, 56, 122}, T, 129, 164));
  add(piece("court.heroMouth2", "q9_15.dat", {58, 100, 113, 122}, T, 129, 164));
  add(piece("court.heroMouth3", "q9_15.dat", {115, 100, 170, 122}, T, 129, 164));
  // The close-up starts at (0, 0) on the sheet, so its put position is simply added: 62 + 75 = 137
  // and 38 + 101 = 139.
  add(piece("court.heroEyes0", "q9_15.dat", {62, 38, 100, 43}, T, 137, 139, {}, false, "court.closeUp"));
  add(piece("court.heroEyes1", "q9_15.dat", {172, 113, 210, 118}, T, 137, 139));
  add(piece("court.heroEyes2", "q9_15.dat", {212, 113, 250, 118}, T, 137, 139));
  add(piece("court.outOfBreath", "q9_15.dat", {252, 113, 312, 151}, T, 153, 161));
  return c;
}

// The static is built by the first call and then kept unchanged, so the references, spans and
// views taken from it stay valid. C++ makes that first call safe with several threads.
const std::vector<Cut>& cutTable() {
  static const std::vector<Cut> table = makeCuts();
  return table;
}

// The position in this array matters: the generator passes the index to tuneFile and writes the
// result under the name in the same row. Inserting or moving a row shifts the index of those after
// it, so tuneFile has to agree.
constexpr TuneSpec kTunes[] = {
    {"q9_12.dat", "title tune; jukebox 2, Opening"},
    {"q9_2.dat", "title tune on 11 July"},
    {"R1.DAT", "closing sequence; the laboratory"},
    {"q9_42.dat", "interlude; jukebox 1, Jacht!"},
    {"R3.DAT", "new game of episode 2; the ship's computer screen"},
    {"q9_26.dat", "the trial"},
    {"Q9_40.dat", "the escape; the base corridor"},
    {"q9_13.dat", "the cell; the skeleton cell"},
    {"q9_10.dat", "the prison corridor"},
    {"q9_37.dat", "the door locks; jukebox 8, Breek de code"},
    {"q9_38.dat", "the offices"},
    {"q9_39.dat", "the gate"},
    {"q9_41.dat", "the chasm and the desert; jukebox 6, De kloof"},
    {"R5.DAT", "the teleport room"},
    {"R2.DAT", "the ship's control panel and computer room"},
    {"R4.DAT", "the base's control room"},
    {"MUZ06.dat", "jukebox 3, Osna"},
    {"Muz03.dat", "jukebox 4, Zen"},
    {"MUZ04.dat", "jukebox 5, Observatie"},
    {"muz05.dat", "jukebox 7, Bunker"},
    {"muz02.dat", "jukebox 9, Machine"},
    {"muz01.dat", "jukebox A, 11/07!"},
};

// Unlike the tunes, a row is handed to voiceFile whole and not by its index. The generator writes
// one file a row, in this order.
constexpr VoiceSpec kVoices[] = {
    {"q9_35.dat", "", false, 0.6, kMaxSampleBytes},
    {"q9_34.dat", "", false, 2.5, kMaxSampleBytes},
    {"kuch.dat", "Oehche, oehche oech...", true, 2.0, 0},
    {"jheer.dat", "Jongeheer Spinner!", true, 2.0, 0},
    {"jawel.dat", "Jawel edelachtbare.", false, 2.0, 0},
    {"vonnis.dat", "Het vonnis is geveld!", true, 2.0, 0},
    {"verraad.dat", "Uw ouders zijn ter dood veroordeeld, wegens verraad tegen de Federatie!", true,
     4.0, 0},
    {"vandaag.dat", "De executie wordt vandaag nog uitgevoerd...", true, 4.0, 0},
    {"onschuld.dat", "U bent onschuldig verklaard.", true, 2.0, 0},
    {"heropv.dat", "Wel krijgt u... een verplichte heropvoeding!", true, 4.0, 0},
    {"insula.dat",
     "Hiervoor zal u tijdelijk... geplaatst worden in het... huis van bewaring op de planeet... "
     "Insula Mortis!",
     true, 8.0, 0},
    {"lachen.dat", "Ha ha ha ha ha ha ha ha!", true, 4.0, 0},
    {"q9_23.dat", "", false, 1.2, 0},
    {"q9_7.dat", "", false, 0.9, 0},
    {"q9_6.dat", "", false, 0.5, 0},
};

}  // namespace

std::span<const PictureSpec> pictures() { return kPictures; }

// Returns null for an unknown name and leaves the error to the caller; Studio turns it into
// std::logic_error. The pointer leads into the static table.
const PictureSpec* findPicture(std::string_view name) {
  for (const auto& p : kPictures)
    if (p.name == name) return &p;
  return nullptr;
}

std::span<const Cut> cuts() { return cutTable(); }

// Searches from the front and throws where findPicture returns null, so callers use the result
// unchecked. Studio::sprite and Studio::over call it first, so a wrong id is caught before the
// screen is cleared.
const Cut& cut(std::string_view id) {
  for (const auto& c : cutTable())
    if (c.id == id) return c;
  throw std::out_of_range("no piece named " + std::string(id));
}

std::span<const TuneSpec> tunes() { return kTunes; }
std::span<const VoiceSpec> voices() { return kVoices; }

}  // namespace q9::data
