// The cell's share of the prison's chain: the window, the door, the lamp and its cable, the
// stone, the shards, the light spot, the fire that brings the guard in, and the way out.
// Waits are 0.1 seconds unless given; AB is the player's and the guard's saved backgrounds.
#include "q9_6/commands.h"
#include "q9_6/pieces.h"

namespace q9 {

namespace {

using namespace prison_pieces;
using facing::kLeft;
using facing::kRight;

size_t at(int i) { return static_cast<size_t>(i); }

// ---- looks ---------------------------------------------------------------------------------

void lookAtTheLightSpot(Prison& p) {
  if (p.playerX <= 77) p.face(kRight);
  else if (p.playerX >= 157) p.face(kLeft);
  p.playerPose(Prison::kPoseStand);
  p.playerSays({"Het is zonlicht dat door...", "...het raam naar binnen valt."});
}

void lookAtTheCorridor(Prison& p) {
  p.walkPlayerTo(208);
  if (p.guardPresent == 1)
    p.playerSays({"De bewaker staat er nog steeds."});
  else
    p.playerSays({"De deur staat open en...", "...er is geen bewaker meer.", "Waar wacht ik dan nog op?"});
}

void lookAtTheShards(Prison& p) {
  if (p.shardsInCell != 0) {
    p.walkAndFace(162, kRight, Prison::kPoseStandUnderHead);
  }
  p.playerSays({"Ze zien er scherp uit."});
}

void lookAtTheAshes(Prison& p) {
  if (p.playerX <= 110) p.face(kRight);
  else if (p.playerX >= 143) p.face(kLeft);
  p.playerPose(Prison::kPoseStand);
  p.playerSays({"Zie je wel dat...", "...spelen met vuur...", "...gevaarlijk is?"});
}

void lookAtTheFloor(Prison& p) {
  if (p.ashesInCell != 0)
    p.playerSays({"Ik dacht wel dat die...", "...kunststof vloer niet...", "...brandveilig was!"});
  else
    p.playerSays({"Het is kunststof of zo.", "Ik weet wel niet of dat...", "...erg brandveilig is!"});
}

// ---- the lamp, the stone and the cable -----------------------------------------------------

// A picture of the swinging lamp, each at its place: a frame, or the lamp at rest (-1, kept in
// AB 2).
constexpr int kAtRest = -1;
constexpr int kLampWhileTheArmDrops[4] = {kAtRest, 2, 3, 2};  // by arm step
constexpr int kLampSwingsOut[8] = {1, 0, 1, kAtRest, 2, kAtRest, 1, kAtRest};

void swingTheLamp(Prison& p) {
  GraphicsKit& screen = p.kit();
  SpriteBlock& lampAtRest = p.actorBackgrounds[2];
  auto show = [&](int frame) {
    if (frame == kAtRest)
      screen.putBlock(158, 16, lampAtRest);
    else
      p.put(kLampSwing[at(frame)]);
  };
  p.walkAndFace(162, kRight, Prison::kPoseReach);
  screen.getBlock(158, 16, 184, 61, lampAtRest);
  show(2);
  p.wait();
  for (int k = 3; k >= 0; --k) {
    p.armStep(k);
    show(kLampWhileTheArmDrops[k]);
    p.wait();
  }
  p.playerPose(Prison::kPoseStand);
  for (int frame : kLampSwingsOut) {
    show(frame);
    p.wait();
  }
  p.playerSays({"Het is gewoon een gloeilampje.", "Een kapotte zelfs!"});
}

void takeTheLamp(Prison& p) {
  p.walkAndFace(162, kRight, Prison::kPoseReach);
  p.wait(0.5);
  for (int k = 3; k >= 0; --k) {
    p.armStep(k);
    p.wait();
  }
  p.playerPose(Prison::kPoseStand);
  p.playerSays({"Die lamp is vastgeroest!"});
}

// The player stoops at (x, 83) over what he picks up: the floor comes back, he stands up.
void stoopAndPickUp(Prison& p, int boxX, int stoopX, int facing, const Piece<Prison>& floor) {
  GraphicsKit& screen = p.kit();
  SpriteBlock& underStoop = p.actorBackgrounds[1];
  screen.putBlock(p.playerX, p.playerY, p.actorBackgrounds[0]);
  screen.getBlock(boxX, 83, p.playerX + 32, p.playerY + 40, underStoop);
  screen.putBlockTransparent(stoopX, 83, p.stoopFrames[at(facing)]);
  p.wait(0.3);
  p.put(floor);
  p.wait(0.2);
  screen.putBlock(boxX, 83, underStoop);
  p.put(floor);
}

void takeTheStone(Prison& p) {
  p.walkAndFace(93, kLeft);
  p.wait();
  stoopAndPickUp(p, 75, 75, kLeft, kBareFloor);
  p.standAgain();
  p.addItem("STEEN");
  p.stoneInCell = 0;
}

void takeTheShards(Prison& p) {
  p.walkAndFace(139, kRight);
  p.wait();
  stoopAndPickUp(p, 139, 141, kRight, kFloorUnderShards);
  p.reSave();
  p.standAgain();
  p.addItem("SCHERVEN");
  p.shardsInCell = 0;
}

// A small piece moving past three points, the background under it saved and put back.
void flyPast(Prison& p, const SpriteBlock& piece, const std::pair<int, int> (&points)[3], int w, int h) {
  GraphicsKit& screen = p.kit();
  SpriteBlock& under = p.actorBackgrounds[2];
  for (auto [x, y] : points) {
    screen.getBlock(x, y, x + w, y + h, under);
    screen.putBlockTransparent(x, y, piece);
    p.wait();
    screen.putBlock(x, y, under);
  }
}

void throwTheStoneAtTheLamp(Prison& p) {
  if (p.stoneInCell != 0) {
    p.playerSays({"Maar ik heb geen steen!"});
    return;
  }
  p.walkAndFace(116, kRight, Prison::kPoseStandUnderHead);
  for (int k : {0, 1}) {
    p.armStep(k);
    p.wait();
  }
  p.wait();
  flyPast(p, p.block(kFlyingStone), {{130, 69}, {143, 64}, {156, 59}}, 5, 4);
  p.put(kBrokenLamp);
  p.playVoiceFile("q9_7.dat");  // the crash
  flyPast(p, p.block(kFallingShard), {{169, 63}, {169, 75}, {169, 94}}, 4, 5);
  p.put(kShards);
  for (int k : {1, 0}) {
    p.armStep(k);
    p.wait();
  }
  p.playerPose(Prison::kPoseStand);
  p.shardsInCell = 1;
  p.lampIntact = 0;
  p.removeItem("STEEN");
}

// He reaches up to the cable by the door, then stoops to its lower end.
void reachForTheCable(Prison& p, double seconds) {
  GraphicsKit& screen = p.kit();
  screen.putBlock(p.playerX, p.playerY, p.actorBackgrounds[0]);
  screen.getBlock(250, 65, 265, 111, p.actorBackgrounds[1]);
  screen.putBlockTransparent(250, 65, p.reachFrames[0]);
  p.wait(seconds);
}

void cutTheCable(Prison& p) {
  if (p.shardsInCell != 0) {
    p.playerSays({"Welke scherven?"});
    return;
  }
  if (p.cableState != 1) {
    p.playerSays({"Dat heb ik toch al gedaan!"});
    return;
  }
  GraphicsKit& screen = p.kit();
  p.walkPlayerTo(254);
  reachForTheCable(p, 1.0);
  screen.putBlock(250, 65, p.actorBackgrounds[1]);
  screen.getBlock(240, 85, 264, 113, p.actorBackgrounds[1]);
  screen.putBlockTransparent(240, 85, p.stoopFrames[0]);
  p.wait(1.0);
  screen.putBlock(240, 85, p.actorBackgrounds[1]);
  p.standAgain();
  p.walkPlayerTo(231);
  p.playerSays({"Nu kan die lamp...", "zeker niet meer branden!"});
  p.cableState = 2;
}

void takeTheCable(Prison& p) {
  GraphicsKit& screen = p.kit();
  // The cable's lower end on the wall is painted out in the wall's colour.
  auto paintOutTheCable = [&] { screen.drawLine(266, 81, 266, 103, 248); };
  p.walkPlayerTo(254);
  reachForTheCable(p, 0.5);
  if (p.cableState == 2) {
    paintOutTheCable();
    p.addItem("KABEL");
  }
  screen.putBlock(250, 65, p.actorBackgrounds[1]);
  if (p.cableState == 2) paintOutTheCable();
  p.reSave();
  p.standAgain();
  p.walkPlayerTo(231);
  if (p.cableState == 1)
    p.playerSays({"Ik krijg die kabel...", "...niet los!"});
  else
    p.cableState = 0;
}

// ---- the fire ------------------------------------------------------------------------------

constexpr Point kShardsInTheSun{117, 107};

void layTheShardsInTheSun(Prison& p) {
  GraphicsKit& screen = p.kit();
  p.walkPlayerTo(93);
  p.face(kRight);
  screen.putBlock(p.playerX, p.playerY, p.actorBackgrounds[0]);
  screen.getBlock(94, 83, 120, 111, p.actorBackgrounds[1]);
  p.standAgain();
  p.wait();
  screen.putBlock(p.playerX, p.playerY, p.actorBackgrounds[0]);
  screen.putBlockTransparent(94, 83, p.stoopFrames[0]);
  p.wait(0.3);
  p.put(kShards, kShardsInTheSun);
  p.wait(0.2);
  screen.putBlock(94, 83, p.actorBackgrounds[1]);
  p.put(kShards, kShardsInTheSun);
  p.reSave();
  p.standAgain();
  p.removeItem("SCHERVEN");
}

void theFire(Prison& p) {
  GraphicsKit& screen = p.kit();
  SpriteBlock& underSpray = p.actorBackgrounds[1];
  SpriteBlock& underFoam = p.actorBackgrounds[2];
  auto grabUnderFoam = [&] { screen.getBlock(121, 75, 149, 112, underFoam); };

  layTheShardsInTheSun(p);
  p.walkAndFace(70, kRight);
  p.wait(2.0);
  p.playerSays({"Ik heb de indruk...", "...dat er niets gebeurt."});
  p.wait(1.0);
  p.playerSays({"Wacht eens..."});
  p.wait(0.5);
  p.playerSays({"Ik zie daar precies iets...", "...smeulen!"});

  // The floor smoulders: eleven rounds of the six smoke pictures.
  p.smokeOn = 1;
  for (int frame = 0; frame < 11 * 6; ++frame) {
    p.redrawForeground(scene::kCell);
    p.wait();
  }

  // The door opens and the guard comes in.
  p.put(kOpenCellDoor);
  p.cellDoorClosed = 0;
  p.keep(kCellDoorway);
  p.walkGuardTo(162);
  p.put(kCellDoorway);

  // He sprays the extinguisher; in the sixth round of foam the fire is out.
  screen.getBlock(150, 71, 171, 111, underSpray);
  p.put(kGuardSpray);
  p.redrawForeground(scene::kCell);
  p.wait();
  grabUnderFoam();
  for (int round = 1; round <= 8; ++round) {
    for (int f = 0; f < 5; ++f) {
      screen.putBlock(121, 75, underFoam);
      p.redrawForeground(scene::kCell);
      p.put(kFoam[at(f)]);
      p.wait();
      if (round == 6) {
        p.ashesInCell = 1;
        p.smokeOn = 0;
        screen.putBlock(121, 75, underFoam);
        p.put(kAshes);
        grabUnderFoam();
      }
    }
  }
  p.put(kAshes);
  p.wait(0.5);
  screen.putBlock(150, 71, underSpray);  // the guard stands again

  p.otherSays({"H\x82wel?", "Ben je bezig hier heel het kot...", "...af te breken?",
               "Gelukkig zag ik de rook tijdig!", "Luister...", "Ik zal de deur even openlaten...",
               "...zodat de rook kan wegtrekken.", "Probeer echter niet te ontsnappen!",
               "Ik blijf vlak voor je cel staan!"});
  p.walkGuardTo(254);  // he stands in the doorway
}

void useTheShardsOnTheLightSpot(Prison& p) {
  switch (p.cableState) {
    case 1:
      p.playerSays({"Ha nee!", "Ik heb die scherven nog nodig!"});
      break;
    case 2:
      p.playerSays({"Jamaar!", "Leg eerst eens uit waarom ik...", "...die kabel moest doorsnijden!"});
      break;
    case 0:
      theFire(p);
      break;
    default:
      break;
  }
}

void goIntoTheCorridor(Prison& p) {
  p.walkPlayerTo(254);
  p.leaveFor(scene::kPrisonCorridor);
  // The corridor places him before his cell door.
  p.playerX = 109;
  p.playerFacing = kRight;
}

// The cell's sentences, in the order of the chain.
const Command<Prison> kCellCommands[] = {
    {{"BEKIJK RAAM"}, [](Prison& p) {
       p.walkPlayerTo(70);
       p.playerSays({"Langs hier zal ik...", "...nooit buiten geraken!"});
     }},
    {{"BEKIJK LICHTVLEK"}, lookAtTheLightSpot},
    {{"BEKIJK DEUR"}, [](Prison& p) {
       p.walkPlayerTo(231);
       p.playerSays({"Wat een stevige deur!", "H\x82, er zijn wel kieren...", "...tussen de deur en de muur."});
     }},
    {{"BEKIJK KABEL"}, [](Prison& p) {
       if (p.cableState != 0) p.walkPlayerTo(231);
       p.playerSays({"Het is gewoon een...", "...elektrisch snoer."});
     }},
    {{"BEKIJK GANG"}, lookAtTheCorridor},
    // "GEBRUIK LAMP MET " swings the lamp as soon as it is clicked after the verb.
    {{"BEKIJK LAMP", "DUW LAMP", "TREK LAMP", "GEBRUIK LAMP MET "}, swingTheLamp},
    {{"BEKIJK STEEN"}, [](Prison& p) {
       if (p.stoneInCell != 0) p.walkPlayerTo(93);
       p.playerSays({"Het is een gewone steen."});
     }},
    {{"BEKIJK SCHERVEN"}, lookAtTheShards},
    {{"BEKIJK ASSEN"}, lookAtTheAshes},
    {{"BEKIJK GROND"}, lookAtTheFloor},
    {{"NEEM LAMP"}, takeTheLamp},
    {{"NEEM STEEN"}, takeTheStone},
    {{"NEEM SCHERVEN"}, takeTheShards},
    {{"GEBRUIK STEEN MET LAMP", "GEBRUIK LAMP MET STEEN"}, throwTheStoneAtTheLamp},
    {{"GEBRUIK SCHERVEN MET KABEL", "GEBRUIK KABEL MET SCHERVEN"}, cutTheCable},
    {{"NEEM KABEL"}, takeTheCable},
    {{"GEBRUIK SCHERVEN MET LICHTVLEK", "GEBRUIK LICHTVLEK MET SCHERVEN"}, useTheShardsOnTheLightSpot},
    {{"GA NAAR GANG"}, goIntoTheCorridor},
};

}  // namespace

std::span<const Command<Prison>> cellCommands() { return kCellCommands; }

}  // namespace q9
