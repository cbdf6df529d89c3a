#pragma once
// Everything the start program says, byte for byte as a player reads it (code page 437).

#include <string_view>

namespace q9::start_texts {

// Out of memory, or a part program's memory probe that failed.
inline constexpr std::string_view kOutOfMemory =
    "Te weinig geheugen vrij voor Q - 9! Zie 'LEESMIJ.TXT' voor meer uitleg.";
inline constexpr std::string_view kStartWithQ9 = "Typ Q-9 om het spel te starten!";

inline constexpr std::string_view kCannotWrite1 =
    "Kan niet schrijven naar deze schijf. Op welk station mag er wel geschreven";
inline constexpr std::string_view kCannotWrite2 =
    "worden? (Geef schijfletter of druk op Escape om te annuleren.)";

inline constexpr std::string_view kNeedsVga = "Q-9 vereist VGA of beter.";
inline constexpr std::string_view kNeedsMouse = "Q-9 vereist een Microsoft compatibele muis.";
inline constexpr std::string_view kNeeds386 = "Q-9 vereist een 386 of beter.";

inline constexpr std::string_view kIs386 = "U heeft een 386 processor.";
inline constexpr std::string_view kIs386Lines[] = {
    "Omwille van de snelheid worden de intro en de filmische delen slechts",
    "beperkt getoond. Hoewel het niet aan te raden is kan u de volledige",
    "intro en de filmische delen zien door 'Q-9 /486' te typen.",
};
inline constexpr std::string_view kPressAKey = "Druk op een toets om verder te gaan...";
inline constexpr std::string_view kReduced = "Intro en filmische delen beperkt.";

inline constexpr std::string_view kNoMusicDriver1 = "Muziekdriver kon niet geladen worden.";
inline constexpr std::string_view kNoMusicDriver2 =
    "Zorg dat omgevingsvariabele BLASTER actief is! (Zie LEESMIJ.TXT voor uitleg)";
inline constexpr std::string_view kGoOnWithoutMusic = "Wilt u verder gaan zonder muziek? (J/N)";

// 11 July.
inline constexpr std::string_view kHoliday[] = {
    "Oeps, het is 11 juli vandaag!",
    "Dat is de nationale feestdag van Vlaanderen, het land waar Q-9 gemaakt werd!",
    "Even een aangepast muziekje zoeken...",
    "Wat dacht u van 'Scheldeklokken' van huiscomponist Jef Klaroen als feest-",
    "lied? Druk op een toets en vier mee met Vlaanderen!",
};
// The anthem is the holiday tune of our own data set, and its composer our own invention.

inline constexpr std::string_view kPleaseWait = "Even geduld a.u.b.";

// Captions of the flight, each centred for the 8-pixel font at the x the intro gives it.
inline constexpr std::string_view kAuthorCredit = "VONK SOFTWARE PRESENTEERT...";
inline constexpr std::string_view kInterludeCaptions[] = {
    "    NIET VER DAARVANDAAN    ",
    "ZIJN ENKELE FEDERALE SCHEPEN",
    "  REEDS TEVERGEEFS OP ZOEK  ",
    "NAAR HUN ONTSNAPTE GEVANGENE",
};
inline constexpr std::string_view kTribute1 = "OPGEDRAGEN AAN ALLEN DIE NOOIT HUN";
inline constexpr std::string_view kTribute2 = "HOOP HEBBEN OPGEGEVEN";
inline constexpr std::string_view kClosingCredit = "Q-9 (C) 1994 VONK SOFTWARE";

static_assert(kAuthorCredit.size() == 28);
static_assert(kTribute1.size() == 34);
static_assert(kTribute2.size() == 21);
static_assert(kClosingCredit.size() == 26);

}  // namespace q9::start_texts
