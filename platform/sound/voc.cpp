/*
 * Turns a byte source holding voice blocks into 16-bit stereo frames, and works out how long they
 * would sound. The block walk hands out one chunk per call and carries format and repeat state
 * from block to block. The player pulls those chunks with repeats followed, reads the sample bytes
 * itself and interpolates between two neighbouring frames. The measuring pass runs the same walk
 * with repeats only reported and multiplies them out, so both must keep treating repeats alike.
 */
#include "platform/sound/voc.h"

#include <algorithm>
#include <cstring>

namespace q9 {
namespace {

constexpr char kSignature[] = "Creative Voice File\x1a";
// One whole data frame in the 32.32 fixed point of step_ and frac_.
constexpr uint64_t kOne = uint64_t{1} << 32;

uint32_t le16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t le24(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16); }
// The top byte is widened first: shifted as an int, a value of 128 or more would run into the sign
// bit.
uint32_t le32(const uint8_t* p) { return le24(p) | (static_cast<uint32_t>(p[3]) << 24); }

// The old 8-bit time constant: 256 - 1000000 / rate.
VoiceRate byteTimeConstant(uint8_t tc) { return {1000000, static_cast<uint64_t>(256 - tc)}; }

}  // namespace

// The position is tested first so that the subtraction below cannot wrap.
size_t BytesSource::read(uint64_t pos, uint8_t* dst, size_t n) {
  if (pos >= bytes_.size()) return 0;
  n = static_cast<size_t>(std::min<uint64_t>(n, bytes_.size() - pos));
  std::memcpy(dst, bytes_.data() + pos, n);
  return n;
}

// Only the signature is checked, not the version or check words. An offset past the data passes
// here, and the walk then reports End at once.
std::optional<uint64_t> voiceFileFirstBlock(VoiceSource& source) {
  uint8_t header[22];
  if (source.read(0, header, sizeof header) != sizeof header) return std::nullopt;
  if (std::memcmp(header, kSignature, 20) != 0) return std::nullopt;
  return le16(header + 20);
}

VoiceBlocks::VoiceBlocks(VoiceSource& source, uint64_t firstBlock, bool followRepeats)
    : source_(source), pos_(firstBlock), follow_(followRepeats) {}

bool VoiceBlocks::readAt(uint64_t pos, uint8_t* dst, size_t n) { return source_.read(pos, dst, n) == n; }

VoiceChunk VoiceBlocks::next() {
  VoiceChunk chunk;
  while (true) {
    uint8_t head[4];
    // pos_ stays put at the end, so a further call gives End again.
    if (!readAt(pos_, head, 1) || head[0] == 0) return chunk;  // End
    if (!readAt(pos_ + 1, head + 1, 3)) return chunk;
    uint64_t body = pos_ + 4;
    uint32_t length = le24(head + 1);
    uint64_t after = body + length;
    uint64_t available = source_.size() > body ? source_.size() - body : 0;
    auto soundChunk = [&](const VoiceFormat& f, uint64_t dataPos, uint64_t dataBytes) {
      // Counts only bytes that exist. With 50 bytes left from the body on and samples starting 12
      // in, at most 38 count, whatever length the block claims; an incomplete last frame is
      // dropped by the division.
      uint64_t have = std::min(dataBytes, available - std::min(available, dataPos - body));
      chunk.kind = VoiceChunk::Kind::Sound;
      chunk.format = f;
      chunk.pos = dataPos;
      chunk.frames = have / static_cast<uint64_t>(f.frameBytes());
      last_ = f;
      pos_ = after;
      if (chunk.frames > 0) repeatProduced_ = true;
      return chunk;
    };
    uint8_t field[12];
    switch (head[0]) {
      case 1: {  // sound data
        if (length < 2 || !readAt(body, field, 2)) break;
        VoiceFormat f;
        bool packed = field[1] != 0;
        // A pending type 8 format overrides this block's own time constant and packing byte, and
        // serves one block only. Type 2 blocks still inherit it through last_.
        if (extended_) {
          f = *extended_;
          packed = packedExtended_;
          extended_.reset();
        } else {
          f.rate = byteTimeConstant(field[0]);
        }
        if (packed) {
          chunk.kind = VoiceChunk::Kind::Unsupported;
          return chunk;
        }
        return soundChunk(f, body + 2, length - 2);
      }
      case 2:  // more samples
        if (!last_) {
          chunk.kind = VoiceChunk::Kind::Unsupported;
          return chunk;
        }
        return soundChunk(*last_, body, length);
      case 3:  // silence
        if (length < 3 || !readAt(body, field, 3)) break;
        chunk.kind = VoiceChunk::Kind::Silence;
        chunk.format.rate = byteTimeConstant(field[2]);
        // The word holds one less than the length, so 0 means one frame. Silence leaves last_
        // alone, and a type 2 block after it continues the earlier sound.
        chunk.frames = le16(field) + 1;
        pos_ = after;
        repeatProduced_ = true;
        return chunk;
      case 6:  // repeat
        if (length < 2 || !readAt(body, field, 2)) break;
        pos_ = after;
        if (!follow_) {
          chunk.kind = VoiceChunk::Kind::RepeatStart;
          chunk.repeats = static_cast<int>(le16(field));
          return chunk;
        }
        // There is one set of repeat state, so a type 6 inside a repeat replaces the outer one.
        inRepeat_ = true;
        repeatProduced_ = false;
        repeatStart_ = after;
        repeatsLeft_ = static_cast<int>(le16(field));
        continue;
      case 7:  // end of repeat
        pos_ = after;
        if (!follow_) {
          chunk.kind = VoiceChunk::Kind::RepeatEnd;
          return chunk;
        }
        // A pass that sounded nothing ends the repeat: going round it again would never end. A
        // later pass can sound nothing where the first did (the format the blocks take changed
        // in between), so every pass counts afresh.
        if (inRepeat_ && repeatProduced_ && repeatsLeft_ != 0) {
          // A count of 2 gives three passes: the end block is met with 2 left, then 1, then 0,
          // which leaves the loop. FFFFh is never counted down.
          if (repeatsLeft_ != 0xFFFF) --repeatsLeft_;
          pos_ = repeatStart_;
          repeatProduced_ = false;
        } else {
          inRepeat_ = false;
        }
        continue;
      case 8: {  // extended format for the next sound data
        if (length < 4 || !readAt(body, field, 4)) break;
        VoiceFormat f;
        // For stereo with the word 59731, the rate is 256000000 / (5805 * 2), about 22050 frames
        // per second.
        f.channels = field[3] ? 2 : 1;
        // The 16-bit time constant is 65536 - 256000000 / (channels * rate).
        f.rate = {256000000, static_cast<uint64_t>(65536 - le16(field)) * static_cast<uint64_t>(f.channels)};
        extended_ = f;
        packedExtended_ = field[2] != 0;
        break;
      }
      case 9: {  // sound data, newer format
        if (length < 12 || !readAt(body, field, 12)) break;
        VoiceFormat f;
        f.rate = {le32(field), 1};
        f.bits = field[4];
        f.channels = field[5];
        uint32_t code = le16(field + 6);
        bool plain = (code == 0 && f.bits == 8) || (code == 4 && f.bits == 16);
        // This also keeps out zero bits or channels, which would make frameBytes() zero and the
        // division in soundChunk fail, and a zero rate, by which measureVoice divides.
        if (!plain || f.rate.num == 0 || f.channels < 1 || f.channels > 2) {
          chunk.kind = VoiceChunk::Kind::Unsupported;
          return chunk;
        }
        return soundChunk(f, body + 12, length - 12);
      }
      default:  // markers, text and types this player does not know
        break;
    }
    pos_ = after;
  }
}

VoiceLength measureVoice(VoiceSource& source, uint64_t firstBlock) {
  VoiceLength result;
  VoiceBlocks blocks(source, firstBlock, false);
  // Outside a repeat and inside the one being read; `once` counts every repeat's blocks once.
  double outside = 0, inside = 0, once = 0;
  int repeats = -1;  // -1: not in a repeat
  // The word counts extra passes: 1.5 seconds with a count of 2 adds 4.5 to the full length but
  // 1.5 to the first pass.
  auto closeRepeat = [&] {
    if (repeats == 0xFFFF && inside > 0) result.endless = true;  // as the player: only a loop that sounds
    outside += inside * (repeats == 0xFFFF ? 1 : repeats + 1);
    once += inside;
    inside = 0;
  };
  while (true) {
    VoiceChunk c = blocks.next();
    double seconds = 0;
    switch (c.kind) {
      case VoiceChunk::Kind::Sound:
      case VoiceChunk::Kind::Silence:
        seconds = static_cast<double>(c.frames) * static_cast<double>(c.format.rate.den) /
                  static_cast<double>(c.format.rate.num);
        if (repeats >= 0) {
          inside += seconds;
        } else {
          outside += seconds;
          once += seconds;
        }
        // Continues the outer loop; the cases that break out of the switch reach the break below
        // it and end the walk.
        continue;
      case VoiceChunk::Kind::RepeatStart:
        // A repeat inside a repeat: the player goes round the inner one alone.
        if (repeats >= 0) {
          outside += inside;
          once += inside;
          inside = 0;
        }
        repeats = c.repeats;
        continue;
      case VoiceChunk::Kind::RepeatEnd:
        if (repeats >= 0) closeRepeat();
        repeats = -1;
        continue;
      case VoiceChunk::Kind::Unsupported:
        result.supported = false;
        break;
      case VoiceChunk::Kind::End:
        break;
    }
    break;
  }
  // A repeat with no end block is still in `inside` here. It counts once, since the player never
  // meets a block that sends it back.
  result.seconds = outside + inside;
  result.firstPass = once + inside;
  return result;
}

// blocks_ keeps a reference to *source_, so source_ must stay declared before it.
VoicePlayer::VoicePlayer(std::unique_ptr<VoiceSource> source, uint64_t firstBlock, int outputRate)
    : source_(std::move(source)), blocks_(*source_, firstBlock, true), outputRate_(outputRate) {}

bool VoicePlayer::refill() {
  buffer_.resize(4096);
  // The frame being fetched is already counted off framesLeft_.
  uint64_t frameBytes = static_cast<uint64_t>(chunk_.format.frameBytes());
  // Limits the read to the current block's samples. Frames are 1, 2 or 4 bytes, all of which
  // divide 4096, so no frame straddles two full buffers.
  size_t want = static_cast<size_t>(std::min<uint64_t>(buffer_.size(), (framesLeft_ + 1) * frameBytes));
  size_t got = source_->read(readPos_, buffer_.data(), want);
  buffer_.resize(got);
  bufferPos_ = 0;
  readPos_ += got;
  return got >= static_cast<size_t>(chunk_.format.frameBytes());
}

bool VoicePlayer::fetch(Frame& f) {
  // A loop, because a sound block can hold no whole frame and must be passed over.
  while (framesLeft_ == 0) {
    chunk_ = blocks_.next();
    if (chunk_.kind != VoiceChunk::Kind::Sound && chunk_.kind != VoiceChunk::Kind::Silence) return false;
    framesLeft_ = chunk_.frames;
    readPos_ = chunk_.pos;
    buffer_.clear();
    bufferPos_ = 0;
    const VoiceRate& r = chunk_.format.rate;
    // Data at 22050 frames per second played at 44100 gives a step of half kOne.
    step_ = static_cast<uint64_t>((static_cast<unsigned __int128>(r.num) << 32) /
                                  (static_cast<unsigned __int128>(r.den) * static_cast<unsigned>(outputRate_)));
  }
  --framesLeft_;
  f.step = step_;
  if (chunk_.kind == VoiceChunk::Kind::Silence) {
    f.left = f.right = 0;
    return true;
  }
  size_t bytes = static_cast<size_t>(chunk_.format.frameBytes());
  if (buffer_.size() - bufferPos_ < bytes && !refill()) {
    framesLeft_ = 0;
    return false;  // the data stop short of what the block promised
  }
  const uint8_t* p = buffer_.data() + bufferPos_;
  bufferPos_ += bytes;
  auto sample = [&](int i) {
    // Maps 0 to -32768, 128 to 0 and 255 to 32512.
    if (chunk_.format.bits == 8) return (p[i] - 128) * 256;
    return static_cast<int>(static_cast<int16_t>(p[2 * i] | (p[2 * i + 1] << 8)));
  };
  f.left = sample(0);
  f.right = chunk_.format.channels == 2 ? sample(1) : f.left;
  return true;
}

int VoicePlayer::render(int16_t* stereo, int frames) {
  int played = 0;
  for (int i = 0; i < frames; ++i) {
    // The first data are read here, not on construction. Two frames are needed to start, the
    // current one and its successor.
    if (!started_ && !ended_) {
      started_ = true;
      if (fetch(s0_))
        s1Valid_ = fetch(s1_);
      else
        ended_ = true;
    }
    if (ended_) {
      stereo[2 * i] = stereo[2 * i + 1] = 0;
      continue;
    }
    ++played;
    auto lerp = [&](int a, int b) {
      // The last frame has no successor and is held at its own value until its time is up.
      if (!s1Valid_) return static_cast<int16_t>(a);
      return static_cast<int16_t>(a + ((static_cast<int64_t>(b - a) * static_cast<int64_t>(frac_)) >> 32));
    };
    stereo[2 * i] = lerp(s0_.left, s1_.left);
    stereo[2 * i + 1] = lerp(s0_.right, s1_.right);
    // Moves on by the step of the frame being left, so a new block's rate takes effect once its
    // first frame becomes s0_.
    frac_ += s0_.step;
    // Data faster than the output can cross several frames in one step; each is fetched in turn.
    while (frac_ >= kOne) {
      frac_ -= kOne;
      if (!s1Valid_) {
        // The frame just written still counts as played, so ended() can turn true in a call that
        // returns the full count.
        ended_ = true;
        break;
      }
      s0_ = s1_;
      s1Valid_ = fetch(s1_);
    }
  }
  return played;
}

}  // namespace q9
