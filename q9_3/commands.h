#pragma once
// The steps of the compound's commands that the chain names, by the file they are in.

#include "q9_3/compound.h"

namespace q9::compound {

// gate.cpp
void layTheDynamite(Compound& c);
void useTheLighter(Compound& c);
void fishTheBracelet(Compound& c);
void leaveForTheCorridor(Compound& c);
void talkToTheGuard(Compound& c);
void giveTheKepi(Compound& c);

}  // namespace q9::compound
