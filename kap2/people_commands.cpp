// Osna and the scientist: the conversation that hands the player the amulet and ends with Osna's
// death, dragging the body onto the pad, the three gifts for the scientist and the repair
// through the hatch that ends the game.
#include "kap2/commands.h"
#include "kap2/pieces.h"
#include "platform/kit/kit.h"

namespace q9::ship {

namespace {

using namespace ship_pieces;
using facing::kLeft;
using facing::kRight;

}  // namespace

// Plays once: it needs osnaState 0 and leaves 1, which lets the drag begin. Besides the player's
// own command, arriveOnThePad starts it right after Osna's welcome.
void talkToOsna(Ship& s) {
  GraphicsKit& k = s.kit();
  // This test also keeps the amulet from being handed out a second time.
  if (s.osnaState != 0) {
    s.playerSays({"Hoe kan dat nu?", "De man is dood!"});
    return;
  }
  s.dialogueLines = {"Osna?", "De Q-9?", "Ik begrijp het niet.", "Waar ben ik?", "Wat is er met me gebeurd?",
                     "Droom ik?"};
  // Only the first line, index 0, has a reply of its own; the other five share the second one, and
  // both ways meet again below. Putting another line first in the list would give it the answer
  // about the family name.
  if (s.chooseDialogueLine() == 0)
    s.osnaSaysAll({"Mijn familienaam.", "Ik ben eigenaar van dit schip:", "de Negende Quasar of Q-9."});
  else
    s.osnaSaysAll({"Dit is mijn ruimteschip:", "De Negende Quasar...", "Kortweg Q-9."});
  s.osnaSaysAll({"Ik ben afkomstig van de...", "*zucht*", "...van de planeet Ativorp.", "*kreun*"});
  s.wait(0.5);
  s.playerSays({"En?"});
  s.osnaSaysAll({"Zo'n twee jaar geleden ben ik...", "...er weggetrokken. Weg van m'n...",
                 "...familie en vrienden,...", "...op zoek naar..."});
  s.playerSays({"Naar wat?"});
  s.osnaSays("Tja. Naar de waarheid.");
  s.wait(0.5);
  s.osnaSays("Denk ik...");
  s.playerSays({"Kom ter zake!"});
  s.osnaSays("Ik... Ik ben ziek.");
  s.playerSays({"Hmm."});
  s.osnaSays("Heel ziek!");
  s.playerSays({"Dat spijt me heel erg.", "Maar ik ben geen dokter!"});
  s.osnaSaysAll({"*kreun*", "Je..."});
  s.wait(0.2);
  s.osnaSaysAll({"Je begrijpt het niet.", "Voor mij is het toch...", "te laat. Ik zoek iemand die m'n",
                 "schip wil overnemen.", "Ik hou van dit schip. Ik zou...", "...het jammer vinden moest het...",
                 "...doelloos blijven rondzweven."});
  s.playerSays({"Ik krijg je schip, of wat bedoel je?"});
  s.osnaSaysAll({"*auw*", "Ongeveer, ja.", "De enige voorwaarde..."});
  s.playerSays({"Voorwaarde?"});
  // The amulet shows in his hand.
  k.getBlock(172, 86, 187, 96, s.actorBackgrounds[3]);
  // The piece is 16 by 11 pixels, just the block saved above, so putting that block back later
  // removes the amulet whole.
  s.put(kOsnaAmulet);
  s.osnaSaysAll({"...is dat je dit amulet terugbrengt...", "...naar m'n thuisplaneet Ativorp."});
  s.wait(0.3);
  s.osnaSays("Het is een familiestuk, zie je.");
  s.wait(0.2);
  s.playerSays({"Ja."});
  s.osnaSays("Wil je dat doen voor me?");
  s.playerSays({"Wel..."});
  k.putBlock(172, 86, s.actorBackgrounds[3]);
  s.addItem("AMULET");
  s.osnaSaysAll({"Bedankt.", "Nu kan ik rustig sterven."});
  s.wait(1.0);
  s.osnaSays("Aah...");
  // The floor goes first because the living image starts at row 90 and the dead one at row 95:
  // without it the top five rows of the old image would stay visible.
  s.put(kFloorUnderOsna);
  s.put(kOsnaDead);
  s.wait(1.0);
  s.playerSays({"Osna?"});
  s.wait(1.0);
  s.playerSays({"Mooi is dat.", "Nu zit ik hier in een...", "...vliegende doodskist."});
  s.osnaState = 1;
}

// In five steps of the player's stride, from his place to the pad.
void dragOsna(Ship& s) {
  GraphicsKit& k = s.kit();
  // In the first step the floor under the body is the room's own piece, kept in shipBackgrounds[0]
  // and starting at row 90; in later steps it is the block this loop saved there, starting at row
  // 95.
  bool first = true;
  // The places lie 23 pixels apart, and the body is laid at i + 2. The next step finds it at its
  // own i + 25: laid at 134 when i is 132, lifted from 109 + 25 = 134.
  for (int i : {132, 109, 86, 63, 40}) {
    s.walkAndFace(i, kRight);
    // He crouches for the body.
    k.putBlock(s.playerX, s.playerY, s.actorBackgrounds[0]);
    k.getBlock(i + 1, 75, i + 27, 103, s.actorBackgrounds[1]);
    k.putBlockTransparent(i + 1, 75, s.crouchFrames[0]);
    s.wait(0.3);
    k.putBlock(i + 1, 75, s.actorBackgrounds[1]);
    // The body leaves its last place.
    k.putBlock(i + 25, first ? 90 : 95, s.shipBackgrounds[0]);
    first = false;
    s.savePlayerBackground();
    // Saved before the player is drawn, so that his feet are not in it; 41 by 9 pixels, the size
    // of the dead body that will lie here.
    k.getBlock(i + 2, 95, i + 42, 103, s.shipBackgrounds[0]);
    s.putPlayerStanding();
    k.getBlock(i + 5, 87, i + 65, 103, s.actorBackgrounds[1]);
    s.put(kOsnaDragged, {i + 5, 87});
    s.wait(0.3);
    k.putBlock(i + 5, 87, s.actorBackgrounds[1]);
    // The body at its next place, in front of the player.
    k.putBlock(s.playerX, s.playerY, s.actorBackgrounds[0]);
    s.put(kOsnaDead, {i + 2, 95});
    // Taken with the body already drawn, so that the player's next move uncovers the body and not
    // bare floor. The second put below brings the body in front of him again.
    s.savePlayerBackground();
    s.putPlayerStanding();
    s.put(kOsnaDead, {i + 2, 95});
    // redrawForeground draws the body at osnaX + 2 while the player walks, so this must follow
    // each step.
    s.osnaX = i;
  }
  s.walkAndFace(132, kLeft);
  // From here the OSNA hotspot lies on the pad, and the next use of the teleport sends the body
  // instead of the player.
  s.osnaState = 2;
}

void giveTheLamp(Ship& s) {
  // A lamp that does not work stays in the inventory, so the gift can be tried again later.
  if (s.lampWorks == 0) {
    s.playerSays({"Dat heeft geen zin.", "De zaklamp werkt niet!"});
    return;
  }
  // The pose walks the player to 132, shows the reach for a second and lets the scientist thank
  // him; only then does the item go.
  s.pose(ShipPose::HandToScientist);
  s.removeItem("ZAKLAMP");
  s.lampGiven = 1;
}

void giveTheScrewdriver(Ship& s) {
  s.pose(ShipPose::HandToScientist);
  s.removeItem("SCHROEVENDRAAIER");
  // The gifts may come in any order; talkToTheScientist reads these flags and not the inventory.
  s.screwdriverGiven = 1;
}

void giveTheExtinguisher(Ship& s) {
  s.pose(ShipPose::HandToScientist);
  s.removeItem("BLUSAPPARAAT");
  s.extinguisherGiven = 1;
}

// The repair: the scientist goes down the hatch with all three gifts and the body gone, and
// the game ends with the start program's closing sequence.
void talkToTheScientist(Ship& s) {
  GraphicsKit& k = s.kit();
  s.walkAndFace(132, kLeft);
  s.playerSays({"Wel, waarop wacht je?"});
  // One missing condition is reported per talk, in this order: screwdriver, lamp, extinguisher,
  // body.
  if (s.screwdriverGiven == 0) {
    s.otherSays({"Ik kan dit paneel niet openen."});
    return;
  }
  if (s.lampGiven == 0) {
    s.otherSays({"Het zal daarbinnen...", "veel te donker zijn...", "...om iets te kunnen zien!"});
    return;
  }
  if (s.extinguisherGiven == 0) {
    s.otherSays({"Ik durf niet! Stel je voor dat...", "...er iets misloopt!"});
    return;
  }
  // States 0 to 2 all mean that Osna is still in the room.
  if (s.osnaState < 3) {
    s.otherSays({"Ik kan me niet concentreren!", "Het stinkt hier!"});
    return;
  }
  s.otherSays({"Oh...", "Neem me niet kwalijk!", "Ik was even verstrooid...", "Ik begin meteen!"});
  k.putBlock(s.otherX, s.playerY, s.actorBackgrounds[4]);
  k.putBlock(s.playerX, s.playerY, s.actorBackgrounds[0]);
  // Both figures are off the screen at this moment, so neither is caught in the scientist's
  // background when the player walks away to 178.
  s.saveOtherBackground();
  s.putOtherStanding();
  s.putPlayerStanding();
  s.walkAndFace(178, kLeft);
  s.otherFacing = kLeft;
  s.pose(ShipPose::ScientistKneels);
  s.wait(0.2);
  k.putBlock(s.otherX, s.playerY, s.actorBackgrounds[4]);
  k.getBlock(90, 75, 118, 103, s.actorBackgrounds[1]);
  s.put(kScientistKneeling);
  s.wait(1.0);
  k.putBlock(90, 75, s.actorBackgrounds[1]);
  // The hatch is open.
  k.putBlock(s.otherX, s.playerY, s.actorBackgrounds[4]);
  s.put(kOpenHatch);
  // Saved again with the hatch open; the older background would bring the closed hatch back at the
  // next restore.
  s.saveOtherBackground();
  k.getBlock(97, 65, 129, 104, s.shipBackgrounds[0]);
  s.putOtherStanding();
  s.wait(0.5);
  s.otherFacing = kRight;
  k.putBlock(s.otherX, s.playerY, s.actorBackgrounds[4]);
  s.putOtherStanding();
  s.wait(0.5);
  k.putBlock(s.otherX, s.playerY, s.actorBackgrounds[4]);
  // Down into the hatch, five seconds below, and up again.
  auto hatch = [&] { k.putBlock(97, 65, s.shipBackgrounds[0]); };
  // The seven frames are opaque and fill the same 33 by 40 rectangle, so each covers the one
  // before and the saved floor is needed only at the end.
  s.playFrames(kHatch, {.putBack = PutBack::AtTheEnd, .under = hatch});
  s.wait(5.0);
  s.playFrames(kHatch, {.backwards = true, .putBack = PutBack::AtTheEnd, .under = hatch});
  s.putOtherStanding();
  s.otherSays({"Ziezo!", "Nu zou het terug...", "...moeten werken!"});
  s.playerSays({"Breng ons dan als de bliksem...", "...weg van Insula Mortis!"});
  s.walkOtherTo(155);
  s.otherSays({"Geen probleem..."});
  // Set before the handover, which gives control to the start program.
  s.entryCode = 2;
  s.setPaletteRange(s.gamePalette, 0, 255, -10);
  s.handOverTo(s.startProgramName());
}

}  // namespace q9::ship
