#pragma once
// The painting of the data set, by where it is seen. Each module makes its pictures and the
// pieces cut from them or drawn for them; the sheets are put together from the pieces last.

#include "data/art/studio.h"

namespace q9::data {

void paintPanel(Studio& s);     // the control panel, the menu strip, the item icons
void paintFigures(Studio& s);   // the hero, the guard and the scientist on their sheets
void paintPrison(Studio& s);    // the cell and the corridor
void paintLocks(Studio& s);     // the door locks' close-ups
void paintCompound(Studio& s);  // the offices, the skeleton, the gate, the chasm
void paintShip(Studio& s);      // the teleport room, the control panel, the computer room
void paintBase(Studio& s);      // the computer screen, the base, the desert
void paintLab(Studio& s);       // the laboratory
void paintIntro(Studio& s);     // the start program's screens and the intro's sheet
void paintCourt(Studio& s);     // the menu boxes, the court and the escape

}  // namespace q9::data
