// The teleport's control panel and the teleport: the grids that aim it, the four screws, the
// cover, the relay and the cable that make the player's bracelet its remote control, the ways to
// the close-up and back, and the teleport itself.
#include "kap2/commands.h"
#include "kap2/pieces.h"
#include "platform/kit/kit.h"

namespace q9::ship {

namespace {

using namespace scene;


using namespace ship_pieces;
using facing::kLeft;
using facing::kRight;

bool inWindow(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

void lookAtTheTeleport(Ship& s) {
  s.face(kLeft);
  s.pose(ShipPose::Standing);
  s.playerSays({"Zoiets heb ik nog nooit gezien!", "Reizen zonder je te verplaatsen!"});
}

// Only a click on the grid moves its crosshair: a sentence that names the grid from elsewhere
// (the film's, whose clicks lie on the panel) changes nothing.
void setTheXYGrid(Ship& s) {
  if (!Ship::kXYGrid.holds(s.commandInHand.x, s.commandInHand.y)) return;
  s.put(kXYGridBackground);
  s.teleportX = s.commandInHand.x;
  s.teleportY = s.commandInHand.y;
  GraphicsKit& k = s.kit();
  k.drawLine(Ship::kXYGrid.x1, s.teleportY, Ship::kXYGrid.x2, s.teleportY, Ship::kCrosshairColour);
  k.drawLine(s.teleportX, Ship::kXYGrid.y1, s.teleportX, Ship::kXYGrid.y2, Ship::kCrosshairColour);
}

void setTheZGrid(Ship& s) {
  if (!Ship::kZGrid.holds(s.commandInHand.x, s.commandInHand.y)) return;
  s.put(kZGridBackground);
  s.teleportZ = s.commandInHand.y;
  s.kit().drawLine(Ship::kZGrid.x1, s.teleportZ, Ship::kZGrid.x2, s.teleportZ, Ship::kCrosshairColour);
}

// Nothing asks whether the screw was out already or the cover is off.
void takeOutScrew(Ship& s, int screw) {
  const Ship::PanelScrew& at = kPanelScrews[screw - 1];
  s.*at.out = 1;
  s.put(kPanelScrewHole, at.at);
}

void openThePanel(Ship& s) {
  for (const Ship::PanelScrew& screw : kPanelScrews) {
    if (s.*screw.out != 1) {
      s.playerSayOffscreen("Ik krijg het niet open.");
      return;
    }
  }
  s.kit().showGif(kOpenPanelPicture, 0, 0);
  if (s.relayInstalled == 1) s.put(kRelay);
  if (s.cableConnected == 1) s.put(kCable);
  s.drawCrosshair();
  s.panelOpen = 1;
}

// The screws go back in; what sits in the recess stays.
void closeThePanel(Ship& s) {
  s.panelOpen = 0;
  for (const Ship::PanelScrew& screw : kPanelScrews) s.*screw.out = 0;
  s.kit().showGif(kClosedPanelPicture, 0, 0);
  s.drawCrosshair();
}

// The cover is not asked about: a relay put in while it is on counts as installed, and shows
// over the cover until the close-up is next drawn.
void installTheRelay(Ship& s) {
  s.put(kRelay);
  s.relayInstalled = 1;
  s.removeItem("RELAIS");
}

void connectTheCable(Ship& s) {
  s.put(kCable);
  s.cableConnected = 1;
  s.removeItem("KABEL");
  s.playerSaysOffscreen({"Slim bekeken!", "De kleine stroomstootjes...", "...die de luidspreker...",
                       "...doen werken worden nu...", "...gebruikt om de relais te...", "...laten schakelen.",
                       "Zo kan ik de teleport...", "...vanop afstand besturen,", "eenvoudigweg door in m'n",
                       "armband te spreken."});
}

void backToTheTeleportRoom(Ship& s) {
  s.goTo(kTeleportRoom);
  s.face(kRight);
  s.playerX = 201;
}

void toTheControlPanel(Ship& s) {
  s.walkAndFace(201, kRight);
  s.goTo(kControlPanel);
}

void useTheTeleport(Ship& s) {
  GraphicsKit& k = s.kit();
  if (s.relayInstalled == 0 || s.cableConnected == 0) {
    s.playerSays({"Ik kan me wel wegteleporteren.", "Maar wie zou me terughalen?"});
    return;
  }
  if (s.osnaState == 2) {
    // The body goes, the player stays.
    s.walkAndFace(132, kLeft);
    s.put(kFloorUnderOsnaOnThePad);
    k.getBlock(41, 94, 83, 104, s.shipBackgrounds[0]);
    s.playFrames(kOsnaTeleport,
                 {.putBack = PutBack::AfterEach, .under = [&] { k.putBlock(41, 94, s.shipBackgrounds[0]); }});
    s.osnaState = 3;
    s.logTeleport(kOsna, kTeleportRoom, -1);
    return;
  }
  s.walkAndFace(Ship::kPadX, kRight);
  k.putBlock(s.playerX, s.playerY, s.actorBackgrounds[0]);
  k.getBlock(39, 62, 50, 104, s.padBackground);
  k.putBlockTransparent(s.playerX, s.playerY, s.playerFrames[0][0]);
  s.playerSays({"Daar gaan we weer!"});
  s.wait(1.0);
  s.playFrames(kPlayerTeleport, {.backwards = true,
                                 .putBack = PutBack::BeforeEach,
                                 .under = [&] { k.putBlock(39, 62, s.padBackground); }});
  // Aimed at the base, he lands in its corridor; aimed anywhere else, in the desert.
  const bool onTarget = inWindow(s.teleportX, Ship::kTargetX1, Ship::kTargetX2) &&
                        inWindow(s.teleportY, Ship::kTargetY1, Ship::kTargetY2) &&
                        inWindow(s.teleportZ, Ship::kTargetZ1, Ship::kTargetZ2);
  if (onTarget) {
    s.playerX = 10;
    s.leaveFor(kBaseCorridor);
  } else {
    s.leaveFor(kDesert);
  }
  s.logTeleport("hero", kTeleportRoom, s.sceneState);
}

}  // namespace q9::ship
