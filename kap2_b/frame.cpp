// The laboratory's frame: its buffers in their order, the start values, where the states it does
// not own go, the pieces it cuts, and the machine's lights that blink whoever draws.
#include "kap2_b/lab.h"

#include <algorithm>
#include <array>

#include "kap2_b/pieces.h"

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
constexpr Route kLabRoutes[] = {
    {scene::kCell, scene::kHotChasm, part_name::kPrison},
    {scene::kTeleportRoom, scene::kComputerRoom, part_name::kShip},
};


}  // namespace

std::span<const BufferSpec> Lab::buffers() { return kLabBuffers; }

std::span<const Route> Lab::routes() { return kLabRoutes; }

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

using namespace lab_pieces;
using S = Piece<Lab>;

constexpr std::string_view kRightSheet = PartProgram::kFiguresRightSheet;
constexpr std::string_view kLeftSheet = PartProgram::kFiguresLeftSheet;
constexpr int kPlayerRow = 1, kScientistRow = 85;


// Every piece, in every state: the machine's other two lights, the weapon held up, the mouths,
// both (de)materialising, and the player's and the scientist's frames both ways.
constexpr auto kEveryState = [] {
  std::array<S, 7> own{{kMachineLights[1], kMachineLights[2], kWeaponPose}};
  size_t n = 3;
  for (int facing = 0; facing < 2; ++facing) {
    const std::string_view sheet = facing == 0 ? kRightSheet : kLeftSheet;
    const int mouthX = facing == 0 ? 300 : 189;
    own[n++] = {sheet, {mouthX, 1, mouthX + 9, 11}, in<&Lab::playerMouths>, facing};
    own[n++] = {sheet, {mouthX, 25, mouthX + 9, 35}, in<&Lab::otherMouths>, facing};
  }
  return joinArrays(own, kPlayerTeleport, kScientistTeleport, figureFrames<Lab, &Lab::playerFrames, facing::kRight>(kPlayerRow),
              figureFrames<Lab, &Lab::otherFrames, facing::kRight>(kScientistRow),
              figureFrames<Lab, &Lab::playerFrames, facing::kLeft>(kPlayerRow),
              figureFrames<Lab, &Lab::otherFrames, facing::kLeft>(kScientistRow));
}();

}  // namespace

std::span<const Piece<Lab>> Lab::pieces() { return kEveryState; }

// ---- the machine's lights --------------------------------------------------------------------

void Lab::animateMachineLights(int code) {
  if (code != kLabState && code != kLightsOnly) return;
  GraphicsKit& k = kit();
  if (code == kLabState) put(lab_pieces::kDoorPost);
  const double now = machine().timer();
  double since = now - lightTickTime;
  // The time of day starts again at 0 at midnight: the lights go on blinking across it.
  if (since < 0) since += 86400;
  if (since < kLightStepSeconds) return;
  lightTickTime = now;
  if (code == kLightsOnly) k.mouseHide();
  put(lab_pieces::kMachineLights[static_cast<size_t>(lightFrame)]);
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
