#pragma once
// The command rows that the programs of one episode share: the looks of the things the player
// carries from program to program, the transmitter tied to the cable in the first episode, and
// the flashlight of the second on its three shared story bytes (batteriesOpened, lampWorks,
// batteriesFilled, which each program of that episode keeps). A program's chain runs its own rows
// first and these after them (Part::runCommands), so a program that says something else to one of
// these sentences has a row of its own for it and this one is never reached; the chain test makes
// sure no own row names a shared sentence.

#include <span>

#include "engine/runners.h"
#include "engine/save_slot.h"

namespace q9 {

// "GEBRUIK ZENDER MET KABEL": the fishing line of the first episode. A program where the
// transmitter can still lie out of reach (the prison's corridor floor) says so by
// transmitterOutOfReach().
template <class P>
void tieTheCableToTheTransmitter(P& p) {
  if constexpr (requires { p.transmitterOutOfReach(); }) {
    if (p.transmitterOutOfReach()) {
      p.playerSays({"Welke zender?"});
      return;
    }
  }
  // The new icon is on the panel while he speaks.
  p.removeItem("KABEL");
  p.removeItem("ZENDER");
  p.addItem("ZENDER & KABEL");
  p.playerSays({"Ziezo!", "De kabel is nu vastgebonden...", "...aan de antenne van de zender.",
                "Het lijkt nu wel een soort vislijn!"});
}

// The rows of the first episode's programs: the guard's things, the relay, the fishing line.
template <class P>
std::span<const Command<P>> episodeOneSharedRows() {
  static const Command<P> kRows[] = {
      {{"BEKIJK RELAIS"}, playerSaysAction<P>({"Dat is een relais.", "Een soort automatische...",
                                               "schakelaar. Die moet maar...", "een kleine stroomstoot krijgen...",
                                               "...om te schakelen!"})},
      {{"BEKIJK KEPI", "BEKIJK WAPEN", "BEKIJK ZENDER"},
       playerSaysAction<P>({"Het is een deel van...", "...de Federale uitrusting."})},
      {{"BEKIJK AANSTEKER"}, playerSaysAction<P>({"Ik veronderstel dat...", "...die bewaker rookte."})},
      {{"BEKIJK BLUSAPPARAAT"}, playerSaysAction<P>({"Het is nog niet helemaal leeg!"})},
      {{"GEBRUIK ZENDER MET KABEL", "GEBRUIK KABEL MET ZENDER"}, tieTheCableToTheTransmitter<P>},
      {{"BEKIJK ZENDER & KABEL"}, playerSaysAction<P>({"Het lijkt een beetje op een vislijn!"})},
  };
  return kRows;
}

// The flashlight: the batteries unscrewed, and put in once the ship's drink has filled them.
template <class P>
void openTheBatteries(P& p) {
  p.batteriesOpened = 1;
  p.playerSays({"H\x82!", "Ik kan die batterijen openschroeven!"});
}
template <class P>
void putTheBatteriesInTheLamp(P& p) {
  if (p.batteriesFilled == 0) {
    p.playerSays({"De batterijen zijn leeg."});
    return;
  }
  p.removeItem("BATTERIJEN");
  p.playerSays({"Zo. De zaklamp kan nu werken!"});
  p.lampWorks = 1;
}

// The rows of the second episode's programs: what the player brought from the prison, the
// amulet, the bracelet, and the flashlight.
template <class P>
std::span<const Command<P>> episodeTwoSharedRows() {
  static const Command<P> kRows[] = {
      {{"BEKIJK BATTERIJEN"},
       playerSaysAction<P>({"Het zijn er wel vreemde:", "Ze lijken een soort schroefdeksel...", "...te hebben."})},
      {{"BEKIJK ZAKLAMP"}, playerSaysAction<P>({"Ze werkt niet eens!"})},
      {{"OPEN BATTERIJEN"}, openTheBatteries<P>},
      {{"GEBRUIK BATTERIJEN MET ZAKLAMP", "GEBRUIK ZAKLAMP MET BATTERIJEN"}, putTheBatteriesInTheLamp<P>},
      {{"BEKIJK ARMBAND"}, playerSaysAction<P>({"Blijkbaar staat die armband...",
                                               "... in verband met dat teleportatie-", "systeem."})},
      {{"BEKIJK WAPEN", "BEKIJK ZENDER"}, playerSaysAction<P>({"Het is een deel van...", "...de Federale uitrusting."})},
      {{"BEKIJK AANSTEKER"}, playerSaysAction<P>({"Ik veronderstel dat...", "...die bewaker rookte."})},
      {{"BEKIJK BLUSAPPARAAT"}, playerSaysAction<P>({"Het is nog niet helemaal leeg!"})},
      {{"BEKIJK AMULET"},
       playerSaysAction<P>({"Het is een mooi afgewerkt sieraad,", "gemaakt uit een soort metaal."})},
  };
  return kRows;
}

// The shared rows of a program's episode.
template <class P>
std::span<const Command<P>> episodeSharedRows() {
  if constexpr (P::kSlotLayout == SlotLayout::EpisodeOne)
    return episodeOneSharedRows<P>();
  else
    return episodeTwoSharedRows<P>();
}

}  // namespace q9
