#pragma once
// The jukebox's screen: its banner, the tune table with the menu lines as they are printed
// (trailing blanks included), and its messages, as code page 437 bytes.

#include <array>
#include <string_view>

namespace q9::jukebox_texts {

// "JUKE-BOX" and "Q-9" in letters five lines high; '#' stands for the full block.
inline constexpr std::array<std::string_view, 5> kBanner = {
    "  #####  #   #  #   #  #####       ####    ###   #   #       ###         ###   ",
    "     #   #   #  #  #   #           #   #  #   #   # #       #   #       #   #  ",
    "     #   #   #  ###    ####   ###  ####   #   #    #        #   #  ###   ####  ",
    "  #  #   #   #  #  #   #           #   #  #   #   # #       #  #            #  ",
    "   ##     ###   #   #  #####       ####    ###   #   #       ## #        ###   ",
};
inline constexpr std::array<int, 5> kBannerColours = {1, 9, 3, 11, 15};
inline constexpr char kBlock = '\xDB';

inline constexpr std::string_view kCredit =
    " Q-9 is een spel van Vonk Software; muziek: de Vonk Software geluidsstudio";

struct Tune {
  char key;  // as the menu shows it
  std::string_view menuLine;
  std::string_view file;  // empty for the play-all line
};

inline constexpr std::array<Tune, 11> kTunes = {{
    {'1', " 1.  Jacht! ", "q9_42.dat"},
    {'2', " 2.  Opening     ", "q9_12.dat"},
    {'3', " 3.  Osna", "MUZ06.dat"},
    {'4', " 4.  Zen  ", "Muz03.dat"},
    {'5', " 5.  Observatie   ", "MUZ04.dat"},
    {'6', " 6.  De kloof    ", "q9_41.dat"},
    {'7', " 7.  Bunker  ", "muz05.dat"},
    {'8', " 8.  Breek de code", "q9_37.dat"},
    {'9', " 9.  Machine ", "muz02.dat"},
    {'A', " A.  11/07!", "muz01.dat"},
    {'B', " B.  Allemaal", ""},
}};
inline constexpr int kPlayableTunes = 10;

inline constexpr std::string_view kPrompt = " Maak uw keuze of druk op [Esc] om te stoppen...";
inline constexpr std::string_view kNeedsToken = "Start met JUKEBOX!";
inline constexpr std::string_view kNoCard = "Geen Sound Blaster";
// A hex escape takes every hex digit after it: the letter after one is a string of its own.
inline constexpr std::string_view kNoMusicDriver = "SBFMDRV driver niet ge\x8B" "nstalleerd";
inline constexpr std::string_view kOldVersion = "Oude niet ondersteunde versie";
inline constexpr std::string_view kOpenFailed = "Open ";
inline constexpr std::string_view kOpenFailedEnd = "fout.";
inline constexpr std::string_view kReadFailed = "Leesfout.";

}  // namespace q9::jukebox_texts
