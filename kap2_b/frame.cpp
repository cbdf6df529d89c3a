// The laboratory's frame: its buffers in their order, the start values, the main loop's dispatch,
// the sheets it cuts, and the machine's lights that blink whoever draws.
#include "kap2_b/lab.h"

#include "platform/machine.h"

namespace q9 {

namespace {

namespace pb = part_buffers;

// Sizes as the old declarations give them; the laboratory's own stores sit among the engine's.
constexpr BufferSpec kLabBuffers[] = {
    pb::kDialogueLines,
    pb::kMusicBuffer,
    pb::kItemIcons,
    pb::kInventorySlotBlanks,
    {"TeleportBackgrounds", wordArray(2951 * 2)},
    pb::kSaveSlotNames,
    pb::kActorBackgrounds,
    {"WeaponPoseBackground", wordArray(681)},
    pb::kPlayerFrames,
    pb::kPlayerMouths,
    pb::kOtherFrames,
    pb::kOtherMouths,
    {"HeroTeleportFrames", wordArray(262 * 6)},
    {"ScientistTeleportFrames", wordArray(262 * 6)},
    {"MachineLightFrames", wordArray(1192 * 3)},
    {"WeaponPose", wordArray(476)},
    {"LabForeground", wordArray(2951)},
    pb::kInventoryItems,
    pb::kTextBackgrounds,
    pb::kTextBlock,
};

// The prison's states go to the prison, the ship's to the ship; the base takes every other
// state, the start without a slot (2012, which no program owns) included.
constexpr Route<Lab> kLabRoutes[] = {
    {scene::kCell, scene::kHotChasm, nullptr, part_name::kPrison},
    {scene::kTeleportRoom, scene::kComputerRoom, nullptr, part_name::kShip},
    {scene::kLaboratory, scene::kLaboratory, &Lab::labScene},
};
// The base (part_name::kBase) as this program spells it.
constexpr std::string_view kOtherwise = "KAP2_A";

constexpr std::string_view kLabTune = "R1.DAT";
constexpr int kLightsX = 179, kLightsY = 36;
constexpr int kForegroundX = 65, kForegroundY = 71;

}  // namespace

void Lab::allocateAllBuffers() { allocateBuffers(kLabBuffers); }

// Those of the second episode's new game but for the scene state, which no program owns: a start
// without a slot goes on to the base at once.
void Lab::setStartValues() {
  setEpisodeTwoStartValues();
  sceneState = scene::kLaboratoryUnloaded;
  lightFrame = 0;
  lightStep = 1;
  lightTickTime = 0;
}

void Lab::dispatch() { dispatchBy(*this, kLabRoutes, kOtherwise); }

std::string_view Lab::routeFor(int state) const { return routeOf(kLabRoutes, state, kOtherwise); }

// ---- the sheets ------------------------------------------------------------------------------

namespace {

constexpr std::array<int, 18> kRightFrameX = {1, 10, 12, 40, 42, 73, 75, 106, 108, 140,
                                              142, 170, 172, 203, 205, 236, 238, 270};
constexpr std::array<int, 18> kLeftFrameX = {1, 10, 12, 40, 42, 68, 70, 87, 89, 98,
                                             100, 128, 130, 156, 158, 176, 178, 187};
constexpr int kHeroRow = 1, kScientistRow = 85;

constexpr auto kLabCutTable = [] {
  std::array<LabCut, kLabCutCount> cuts{};
  size_t n = 0;
  for (int i = 0; i < 6; ++i) {
    const int x = 230 + 24 * (i % 3), y = i < 3 ? 153 : 177;
    cuts[n++] = {"q9_4.dat", {x, y, x + 20, y + 20}, LabStore::InventorySlotBlank, i};
  }
  for (int i = 0; i < 17; ++i) {
    const int column = i < 8 ? i : i - 8, top = i < 8 ? 121 : 143;
    cuts[n++] = {"q9_1.dat", {96 + 22 * column, top, 116 + 22 * column, top + 20}, LabStore::ItemIcon, i};
  }
  cuts[n++] = {"q9_1.dat", {1, 165, 88, 191}, LabStore::MachineLights, 1};
  cuts[n++] = {"q9_1.dat", {90, 165, 177, 191}, LabStore::MachineLights, 2};
  cuts[n++] = {"q9_31.dat", {272, 61, 294, 101}, LabStore::WeaponPose, 0};
  for (int facing = 0; facing < 2; ++facing) {
    const char* sheet = facing == 0 ? "q9_31.dat" : "q9_33.dat";
    const auto& xs = facing == 0 ? kRightFrameX : kLeftFrameX;
    const int mouthX = facing == 0 ? 300 : 189;
    for (int f = 0; f < 9; ++f)
      cuts[n++] = {sheet, {xs[2 * f], kHeroRow, xs[2 * f + 1], kHeroRow + 40}, LabStore::PlayerFrame, facing * 9 + f};
    cuts[n++] = {sheet, {mouthX, 1, mouthX + 9, 11}, LabStore::PlayerMouth, facing};
    for (int f = 0; f < 9; ++f)
      cuts[n++] = {sheet, {xs[2 * f], kScientistRow, xs[2 * f + 1], kScientistRow + 40}, LabStore::OtherFrame, facing * 9 + f};
    cuts[n++] = {sheet, {mouthX, 25, mouthX + 9, 35}, LabStore::OtherMouth, facing};
    if (facing == 0) {
      for (int i = 0; i < 6; ++i)
        cuts[n++] = {sheet, {67 + 13 * i, 127, 78 + 13 * i, 169}, LabStore::HeroTeleport, i};
      for (int i = 0; i < 6; ++i)
        cuts[n++] = {sheet, {145 + 12 * i, 127, 155 + 12 * i, 169}, LabStore::ScientistTeleport, i};
    }
  }
  return cuts;
}();

}  // namespace

std::span<const LabCut> labSheetCuts() { return kLabCutTable; }

SpriteBlock& Lab::store(LabStore s, int index) {
  const size_t i = static_cast<size_t>(index);
  switch (s) {
    case LabStore::InventorySlotBlank: return inventorySlotBlanks.at(i);
    case LabStore::ItemIcon: return itemIcons.at(i);
    case LabStore::MachineLights: return machineLightFrames.at(i);
    case LabStore::WeaponPose: return weaponPose;
    case LabStore::PlayerFrame: return playerFrames.at(i / 9).at(i % 9);
    case LabStore::PlayerMouth: return playerMouths.at(i);
    case LabStore::OtherFrame: return otherFrames.at(i / 9).at(i % 9);
    case LabStore::OtherMouth: return otherMouths.at(i);
    case LabStore::HeroTeleport: return heroTeleportFrames.at(i);
    case LabStore::ScientistTeleport: return scientistTeleportFrames.at(i);
  }
  return weaponPose;
}

void Lab::loadLabSprites() {
  GraphicsKit& k = kit();
  k.screenOff();
  std::string_view shown;
  for (const LabCut& c : labSheetCuts()) {
    if (c.sheet != shown) {
      // The panel sits below the scene; the sheets fill the screen.
      k.showGif(c.sheet, 0, c.sheet == kPanelPicture ? kPanelTop : 0);
      shown = c.sheet;
    }
    k.getBlock(c.rect.x1, c.rect.y1, c.rect.x2, c.rect.y2, store(c.store, c.index));
  }
  if (sceneState == kLabState) startTune(kLabTune);
  k.screenOn();
}

// ---- the machine's lights --------------------------------------------------------------------

void Lab::animateMachineLights(int code) {
  if (code != kLabState && code != kLightsOnly) return;
  GraphicsKit& k = kit();
  if (code == kLabState) k.putBlockTransparent(kForegroundX, kForegroundY, labForeground);
  const double now = machine().timer();
  double since = now - lightTickTime;
  // The time of day starts again at 0 at midnight: the lights go on blinking across it.
  if (since < 0) since += 86400;
  if (since < kLightStepSeconds) return;
  lightTickTime = now;
  if (code == kLightsOnly) k.mouseHide();
  k.putBlock(kLightsX, kLightsY, machineLightFrames[static_cast<size_t>(lightFrame)]);
  if (code == kLightsOnly) k.mouseShow();
  logEvent("lights", {{"frame", lightFrame}, {"time", now}});
  lightFrame += lightStep;
  if (lightFrame == 3) {
    lightStep = -1;
    lightFrame = 1;
  } else if (lightFrame == -1) {
    lightStep = 1;
    lightFrame = 1;
  }
}

void registerLabProgram(ProgramRegistry& registry) { registry.add<Lab>("kap2_b"); }

}  // namespace q9
