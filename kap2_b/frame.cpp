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

// The prison's states go to the prison, the ship's to the ship.
constexpr Route<Lab> kLabRoutes[] = {
    {scene::kCell, scene::kHotChasm, nullptr, part_name::kPrison},
    {scene::kTeleportRoom, scene::kComputerRoom, nullptr, part_name::kShip},
    {scene::kLaboratory, scene::kLaboratory, &Lab::labScene},
};

constexpr std::string_view kLabTune = "R1.DAT";
constexpr int kLightsX = 179, kLightsY = 36;
constexpr int kForegroundX = 65, kForegroundY = 71;

}  // namespace

std::span<const BufferSpec> Lab::buffers() { return kLabBuffers; }

std::span<const Route<Lab>> Lab::routes() { return kLabRoutes; }

// Those of the second episode's new game but for the scene state, which no program owns: a start
// without a slot goes on to the base at once.
void Lab::setStartValues() {
  setEpisodeTwoStartValues();
  sceneState = scene::kLaboratoryUnloaded;
  lightFrame = 0;
  lightStep = 1;
  lightTickTime = 0;
}

// ---- the sheets ------------------------------------------------------------------------------

namespace {

constexpr int kHeroRow = 1, kScientistRow = 85;

// The laboratory's own pieces, sheet by sheet; the panel's slots, the item icons and the figures'
// frames are cut as every part program cuts them.
constexpr auto kLabCutTable = [] {
  std::array<LabCut, kLabCutCount> cuts{};
  size_t n = 0;
  cuts[n++] = {"q9_1.dat", {1, 165, 88, 191}, LabStore::MachineLights, 1};
  cuts[n++] = {"q9_1.dat", {90, 165, 177, 191}, LabStore::MachineLights, 2};
  cuts[n++] = {"q9_31.dat", {272, 61, 294, 101}, LabStore::WeaponPose, 0};
  for (int facing = 0; facing < 2; ++facing) {
    const std::string_view sheet = facing == 0 ? PartProgram::kFiguresRightSheet : PartProgram::kFiguresLeftSheet;
    const int mouthX = facing == 0 ? 300 : 189;
    cuts[n++] = {sheet, {mouthX, 1, mouthX + 9, 11}, LabStore::PlayerMouth, facing};
    cuts[n++] = {sheet, {mouthX, 25, mouthX + 9, 35}, LabStore::OtherMouth, facing};
  }
  for (int i = 0; i < 6; ++i)
    cuts[n++] = {"q9_31.dat", {67 + 13 * i, 127, 78 + 13 * i, 169}, LabStore::HeroTeleport, i};
  for (int i = 0; i < 6; ++i)
    cuts[n++] = {"q9_31.dat", {145 + 12 * i, 127, 155 + 12 * i, 169}, LabStore::ScientistTeleport, i};
  return cuts;
}();

}  // namespace

std::span<const LabCut> labSheetCuts() { return kLabCutTable; }

SpriteBlock& Lab::store(LabStore s, int index) {
  const size_t i = static_cast<size_t>(index);
  switch (s) {
    case LabStore::MachineLights: return machineLightFrames.at(i);
    case LabStore::WeaponPose: return weaponPose;
    case LabStore::PlayerMouth: return playerMouths.at(i);
    case LabStore::OtherMouth: return otherMouths.at(i);
    case LabStore::HeroTeleport: return heroTeleportFrames.at(i);
    case LabStore::ScientistTeleport: return scientistTeleportFrames.at(i);
  }
  return weaponPose;
}

void Lab::loadLabSprites() {
  GraphicsKit& k = kit();
  k.screenOff();
  cutInventorySlotBlanks();
  cutItemIcons();  // leaves the item sheet on the screen
  for (std::string_view sheet : {kItemSheet, kFiguresRightSheet, kFiguresLeftSheet}) {
    if (sheet != kItemSheet) k.showGif(sheet, 0, 0);
    for (const LabCut& c : labSheetCuts())
      if (c.sheet == sheet) k.getBlock(c.rect.x1, c.rect.y1, c.rect.x2, c.rect.y2, store(c.store, c.index));
    if (sheet != kItemSheet) {
      const int facing = sheet == kFiguresRightSheet ? facing::kRight : facing::kLeft;
      cutFigureFrames(facing, kHeroRow, playerFrames[static_cast<size_t>(facing)]);
      cutFigureFrames(facing, kScientistRow, otherFrames[static_cast<size_t>(facing)]);
    }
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

void registerLabProgram(ProgramRegistry& registry) { registry.add<Lab>(std::string(part_name::kLaboratory)); }

}  // namespace q9
