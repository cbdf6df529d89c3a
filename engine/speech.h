#pragma once
// Lines of speech: who says a line and how it is shown (a speaker row), and the one `say` that
// shows it. The engine's rows are the player's, the second figure's and the player's offscreen
// voice; a program gives its own form of one of these (kPlayerSpeaker, kOtherSpeaker,
// kOffscreenSpeaker) or a speaker of its own (the ship's Osna) as rows of the same shape.
//
// A line stands centred on the speaker (x - 4 x length, kept 8 pixels inside the screen) 15
// pixels above the figures' heads, while the mouth opens and closes once for every two
// characters (rounded to the even) and once more; a line offscreen stays for as many frames
// without a mouth.

#include <string_view>

#include "engine/part_program.h"
#include "engine/tables.h"

namespace q9 {

namespace speaker {
inline constexpr std::string_view kPlayer = "hero";  // the log's name for the player's lines
inline constexpr std::string_view kOther = "other";
inline constexpr std::string_view kOffscreen = "offscreen";
inline constexpr int kPlayerColour = 14, kOtherColour = 9;
// A line's place taken from the figure that says it (the player's for a line offscreen).
inline constexpr int kOnTheFigure = kNowhere.x;
}  // namespace speaker

template <class P>
struct Speaker {
  // Whose mouth moves: the player's, the second figure's, a mouth of the room, or none (a line of
  // the player that the scene does not show: the player's y becomes 50, as it stays after).
  enum class Mouth { Player, Other, InTheRoom, None };

  std::string_view logName;
  int colour;
  Mouth mouth;
  // An ended tune started again before the line.
  bool restartsTune = false;
  // The line centred on `centreX` instead of the figure; its top at `top` instead of 15 above
  // the figures' heads.
  int centreX = speaker::kOnTheFigure;
  int top = speaker::kOnTheFigure;
  // A line offscreen centred elsewhere: the player's x stays at the centre afterwards (the door
  // locks), or is given back.
  bool keepsCentre = false;
  // The player's line: the foreground put back after each mouth frame and once before the line
  // is erased (the line drawn again over it each time), or once before the line and once after
  // it.
  bool foregroundAroundTheLine = false;
  // The player's line: the second figure, who may stand beside him, put back as soon as the
  // player's background is.
  bool putsOtherBack = false;
  // A mouth of the room: its open picture at its place, over a box of its size kept from the
  // screen when the line begins.
  const Piece<P>* openMouth = nullptr;
};

template <class P>
inline constexpr Speaker<P> kEnginePlayerSpeaker{
    .logName = speaker::kPlayer, .colour = speaker::kPlayerColour, .mouth = Speaker<P>::Mouth::Player, .restartsTune = true};
template <class P>
inline constexpr Speaker<P> kEngineOtherSpeaker{
    .logName = speaker::kOther, .colour = speaker::kOtherColour, .mouth = Speaker<P>::Mouth::Other};
template <class P>
inline constexpr Speaker<P> kEngineOffscreenSpeaker{
    .logName = speaker::kOffscreen, .colour = speaker::kPlayerColour, .mouth = Speaker<P>::Mouth::None};

// The program's rows, or the engine's where it gives none.
template <class P>
constexpr const Speaker<P>& playerSpeakerOf() {
  if constexpr (requires { P::kPlayerSpeaker; })
    return P::kPlayerSpeaker;
  else
    return kEnginePlayerSpeaker<P>;
}
template <class P>
constexpr const Speaker<P>& otherSpeakerOf() {
  if constexpr (requires { P::kOtherSpeaker; })
    return P::kOtherSpeaker;
  else
    return kEngineOtherSpeaker<P>;
}
template <class P>
constexpr const Speaker<P>& offscreenSpeakerOf() {
  if constexpr (requires { P::kOffscreenSpeaker; })
    return P::kOffscreenSpeaker;
  else
    return kEngineOffscreenSpeaker<P>;
}

// Shows a line as its speaker says it; it returns once the line is erased. A player's line in a
// room that does not show him is said offscreen.
template <class P>
void say(P& p, const Speaker<P>& s, std::string_view text) {
  using Mouth = typename Speaker<P>::Mouth;
  GraphicsKit& k = p.kit();
  if (s.restartsTune) p.restartTuneIfEnded();
  if (s.mouth == Mouth::Player && !p.sceneShowsPlayer()) {
    say(p, offscreenSpeakerOf<P>(), text);
    return;
  }
  if (s.foregroundAroundTheLine) p.redrawForeground(p.sceneState);
  p.logSay(s.logName, text);
  const int length = static_cast<int>(text.size());
  const int cycles = PartProgram::mouthCycles(length);
  auto headBox = [&](int x, SpriteBlock& into) { k.getBlock(x, p.playerY, x + 9, p.playerY + 9, into); };
  SpriteBlock* mouthBox = nullptr;
  int centre = s.centreX;
  const int keptX = p.playerX;
  switch (s.mouth) {
    case Mouth::Player:
      // The head as drawn, then the background under it with the player lifted out.
      headBox(p.playerX, p.actorBackgrounds[1]);
      k.putBlock(p.playerX, p.playerY, p.actorBackgrounds[0]);
      if (s.putsOtherBack) p.putOtherStanding();
      headBox(p.playerX, p.actorBackgrounds[2]);
      p.putPlayerStanding();
      if (centre == speaker::kOnTheFigure) centre = p.playerX;
      break;
    case Mouth::Other:
      // He is stood again over his background, the player and the foreground beside him.
      k.putBlock(p.otherX, p.playerY, p.actorBackgrounds[4]);
      p.putPlayerStanding();
      p.redrawForeground(p.sceneState);
      p.saveOtherBackground();
      p.putOtherStanding();
      headBox(p.otherX, p.actorBackgrounds[1]);
      k.putBlock(p.otherX, p.playerY, p.actorBackgrounds[4]);
      headBox(p.otherX, p.actorBackgrounds[2]);
      p.putOtherStanding();
      if (centre == speaker::kOnTheFigure) centre = p.otherX;
      break;
    case Mouth::InTheRoom: {
      const Piece<P>& open = *s.openMouth;
      mouthBox = &p.actorBackgrounds[1];
      k.getBlock(open.at.x, open.at.y, open.at.x + open.rect.x2 - open.rect.x1, open.at.y + open.rect.y2 - open.rect.y1,
                 *mouthBox);
      if (centre == speaker::kOnTheFigure) centre = open.at.x;
      break;
    }
    case Mouth::None:
      p.playerY = 50;
      if (centre == speaker::kOnTheFigure)
        centre = p.playerX;
      else
        p.playerX = centre;
      break;
  }
  const int x = PartProgram::speechX(centre, length);
  const int y = s.top != speaker::kOnTheFigure ? s.top : p.playerY - 15;
  p.drawOutlinedText(text, x, y, s.colour);
  const size_t facing = static_cast<size_t>((s.mouth == Mouth::Other ? p.otherFacing : p.playerFacing) & 1);
  auto frame = [&] { p.waitSeconds(PartProgram::kFrameDelay); };
  switch (s.mouth) {
    case Mouth::Player: {
      // The foreground put back after each mouth frame (a doorway, a door frame) may reach into
      // the line's rows: the line is drawn again over it, so that it stands whole until it is
      // erased.
      auto foreground = [&] {
        if (!s.foregroundAroundTheLine) p.redrawForeground(p.sceneState);
        p.redrawOutlinedText(text, x, y, s.colour);
      };
      for (int i = 0; i <= cycles; ++i) {
        k.putBlock(p.playerX, p.playerY, p.actorBackgrounds[2]);
        k.putBlockTransparent(p.playerX, p.playerY, p.playerMouths[facing]);
        foreground();
        frame();
        k.putBlockTransparent(p.playerX, p.playerY, p.actorBackgrounds[1]);
        foreground();
        frame();
      }
      if (!s.foregroundAroundTheLine) p.redrawForeground(p.sceneState);
      break;
    }
    case Mouth::Other:
      for (int i = 0; i <= cycles; ++i) {
        k.putBlock(p.otherX, p.playerY, p.actorBackgrounds[2]);
        k.putBlockTransparent(p.otherX, p.playerY, p.otherMouths[facing]);
        frame();
        k.putBlockTransparent(p.otherX, p.playerY, p.actorBackgrounds[1]);
        frame();
      }
      break;
    case Mouth::InTheRoom:
      for (int i = 0; i <= cycles; ++i) {
        p.put(*s.openMouth);
        frame();
        k.putBlock(s.openMouth->at.x, s.openMouth->at.y, *mouthBox);
        frame();
      }
      break;
    case Mouth::None:
      for (int i = 0; i < cycles; ++i) frame();
      break;
  }
  p.eraseText(text, x, y);
  if (s.mouth == Mouth::None && s.centreX != speaker::kOnTheFigure && !s.keepsCentre) p.playerX = keptX;
  if (s.foregroundAroundTheLine) p.redrawForeground(p.sceneState);
}

}  // namespace q9
