/*
 * Turns DOS names into host paths and DOS handles into host descriptors. A name is split by
 * splitDosName, its directories are followed by walkDirectories, and findEntry matches each
 * component to the spelling on disk; resolve joins these steps for open, create, remove and
 * renameOver, while findFirst takes the same route with wildcards. handles_ owns the open
 * descriptors, and names_ runs beside it to tell the fault hook which file a write changes. Handle
 * services return errors negated, but findFirst and walkDirectories return them positive.
 */
#include "platform/dosfs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <vector>

namespace q9 {
namespace fs = std::filesystem;

namespace {

// The cast matters where char is signed: std::toupper is undefined for negative values, which
// bytes above 0x7F in a name would give.
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

// Recursive: '*' tries each length for its run, shortest first, and matches the rest of the
// pattern against what remains. "*.SAV" against "game.sav" tries runs of 0 to 4 characters and
// succeeds when ".SAV" meets ".sav".
bool wildcardMatch(std::string_view pattern, std::string_view name) {
  // DOS-style: '?' one character, '*' any run; compared without case.
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*') {
    // i may equal name.size(), so '*' can take the whole rest; a final '*' matches that way.
    for (size_t i = 0; i <= name.size(); ++i)
      if (wildcardMatch(pattern.substr(1), name.substr(i))) return true;
    return false;
  }
  if (name.empty()) return false;
  if (pattern[0] != '?' && upper(pattern[0]) != upper(name[0])) return false;
  return wildcardMatch(pattern.substr(1), name.substr(1));
}

// Finds an entry of `dir` whose name matches `name` without regard to case; an exact match wins.
std::optional<fs::path> findEntry(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  // Tried before the scan so that, where the host holds both README and readme, the result does
  // not depend on listing order.
  if (fs::exists(dir / name, ec)) return dir / name;
  // With ec passed, a directory that cannot be opened gives an end iterator instead of an
  // exception, and the result is nullopt.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (sameName(entry.path().filename().string(), name)) return entry.path();
  }
  return std::nullopt;
}

// Gives a positive code that callers negate. Anything not listed, such as EACCES or EROFS, becomes
// kAccessDenied.
int errnoToDos(int e) {
  switch (e) {
    case ENOENT: return dos_error::kFileNotFound;
    case ENOTDIR: return dos_error::kPathNotFound;
    case EMFILE:
    case ENFILE: return dos_error::kTooManyOpenFiles;
    default: return dos_error::kAccessDenied;
  }
}

}  // namespace

// Works on the text alone, without looking at the disk. "c:\save\a.dat" gives drive 'C', rooted
// true and the components "save" and "a.dat", their case kept. After a false return the outputs
// may be partly filled and mean nothing.
bool splitDosName(std::string_view name, char& drive, std::vector<std::string>& components,
                  bool& rooted, bool allowWildcards) {
  drive = 0;
  components.clear();
  rooted = false;
  // The cut at the zero byte comes before blanks are trimmed, so padding in front of the zero goes
  // too.
  if (auto nul = name.find('\0'); nul != std::string_view::npos) name = name.substr(0, nul);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  if (name.size() >= 2 && name[1] == ':') {
    if (!std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    drive = upper(name[0]);
    name.remove_prefix(2);
  }
  if (!name.empty() && (name[0] == '\\' || name[0] == '/')) {
    rooted = true;
    name.remove_prefix(1);
  }
  // "C:", "\" and an empty name are allowed and leave components empty, so a caller must check
  // before it takes the last one.
  if (name.empty()) return true;
  size_t start = 0;
  while (true) {
    size_t sep = name.find_first_of("\\/", start);
    std::string_view part = name.substr(start, sep == std::string_view::npos ? name.npos : sep - start);
    bool last = sep == std::string_view::npos;
    if (part.empty()) {
      if (last) break;  // a trailing separator names the directory itself
      return false;
    }
    // walkDirectories joins components to a directory without checking them, so this refusal is
    // what stops a name from climbing out.
    if (part == "." || part == "..") return false;
    for (char c : part) {
      auto u = static_cast<unsigned char>(c);
      if (u < 0x20 || c == ':' || c == '<' || c == '>' || c == '|' || c == '"') return false;
      // Only findFirst passes allowWildcards. For resolve a '*' or '?' anywhere makes the name
      // invalid, which it reports as kPathNotFound.
      if ((c == '*' || c == '?') && !(allowWildcards && last)) return false;
    }
    components.emplace_back(part);
    if (last) break;
    start = sep + 1;
  }
  return true;
}

DosFileSystem::DosFileSystem(fs::path currentDirectory, std::map<char, fs::path> drives)
    : cwd_(std::move(currentDirectory)) {
  // Keys are stored in upper case, as driveRoot looks them up. If both 'C' and 'c' are given, 'c'
  // comes later in the map's order and its path wins.
  for (auto& [letter, path] : drives) drives_[upper(letter)] = path;
}

DosFileSystem::~DosFileSystem() { closeAll(); }

std::optional<fs::path> DosFileSystem::driveRoot(char letter) const {
  auto it = drives_.find(upper(letter));
  if (it == drives_.end()) return std::nullopt;
  std::error_code ec;
  // Checked on each call, so a mapped directory that disappears or comes back is noticed without a
  // restart.
  if (!fs::is_directory(it->second, ec)) return std::nullopt;
  return it->second;
}

DosFileSystem::Resolved DosFileSystem::resolve(std::string_view dosName) const {
  Resolved r;
  char drive;
  std::vector<std::string> parts;
  bool rooted;
  if (!splitDosName(dosName, drive, parts, rooted)) {
    r.error = dos_error::kPathNotFound;
    return r;
  }
  // The name is a directory itself, such as "C:\", so there is no leaf to look for.
  if (parts.empty()) {
    r.error = walkDirectories(drive, parts, r.path);
    r.exists = r.error == 0;
    return r;
  }
  // The leaf is taken off so that only directories are walked: they must exist, while the leaf may
  // be missing.
  std::string leaf = parts.back();
  parts.pop_back();
  fs::path dir;
  if ((r.error = walkDirectories(drive, parts, dir)) != 0) return r;
  parts.push_back(leaf);
  if (auto entry = findEntry(dir, parts.back())) {
    r.path = *entry;
    r.exists = true;
  } else {
    // Not an error: error stays 0 and exists false, so create can use the path, while open and
    // remove turn it into kFileNotFound.
    r.path = dir / parts.back();
  }
  return r;
}

int DosFileSystem::walkDirectories(char drive, const std::vector<std::string>& parts,
                                   fs::path& dir) const {
  dir = cwd_;
  if (drive != 0) {
    auto root = driveRoot(drive);
    if (!root) return dos_error::kPathNotFound;
    dir = *root;
  }
  for (const auto& part : parts) {
    auto entry = findEntry(dir, part);
    std::error_code ec;
    if (!entry || !fs::is_directory(*entry, ec)) return dos_error::kPathNotFound;
    // The spelling found on disk becomes the base for the next component, so "SAVE\OLD" can reach
    // save/Old.
    dir = *entry;
  }
  return 0;
}

// Takes ownership of fd. It gets the lowest free number from 5 to 19, so at most 15 files are open
// at once; when none is free the descriptor is closed here and the caller must not use it.
int DosFileSystem::allocateHandle(int fd) {
  for (int h = kFirstHandle; h < kMaxHandles; ++h) {
    if (!handles_.count(h)) {
      handles_[h] = fd;
      return h;
    }
  }
  ::close(fd);
  return -dos_error::kTooManyOpenFiles;
}

int DosFileSystem::open(std::string_view name, Access access) {
  if (opened_) opened_(name);
  Resolved r = resolve(name);
  if (r.error) return -r.error;
  if (!r.exists) return -dos_error::kFileNotFound;
  std::error_code ec;
  // Needed because the host lets a directory be opened for reading.
  if (fs::is_directory(r.path, ec)) return -dos_error::kAccessDenied;
  int flags = access == Access::Read ? O_RDONLY : access == Access::Write ? O_WRONLY : O_RDWR;
  int fd = ::open(r.path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return -errnoToDos(errno);
  int handle = allocateHandle(fd);
  if (handle >= 0) names_[handle] = std::string(name);
  return handle;
}

int DosFileSystem::create(std::string_view name) {
  Resolved r = resolve(name);
  if (r.error) return -r.error;
  std::error_code ec;
  if (r.exists && fs::is_directory(r.path, ec)) return -dos_error::kAccessDenied;
  // Asked before ::open, since O_TRUNC would already have emptied an existing file when the hook
  // refuses.
  if (int error = fault(Change::Create, name)) return -error;
  // For an existing file r.path has its spelling on disk, so creating SAVE.DAT over save.dat
  // reuses that file instead of adding a second one.
  int fd = ::open(r.path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return -errnoToDos(errno);
  int handle = allocateHandle(fd);
  if (handle >= 0) names_[handle] = std::string(name);
  return handle;
}

int DosFileSystem::close(int handle) {
  auto it = handles_.find(handle);
  if (it == handles_.end()) return -dos_error::kInvalidHandle;
  ::close(it->second);
  handles_.erase(it);
  names_.erase(handle);
  return 0;
}

void DosFileSystem::closeAll() {
  for (auto& [h, fd] : handles_) ::close(fd);
  handles_.clear();
  names_.clear();
}

bool DosFileSystem::isOpen(int handle) const { return handles_.count(handle) != 0; }

int64_t DosFileSystem::read(int handle, void* buffer, int64_t count) {
  auto it = handles_.find(handle);
  if (it == handles_.end()) return -dos_error::kInvalidHandle;
  if (count < 0) return -dos_error::kAccessDenied;
  int64_t done = 0;
  auto* p = static_cast<uint8_t*>(buffer);
  // The host may deliver less than asked, so reading goes on until count is reached or the file
  // ends. A short count therefore means end of file, and 0 means nothing was left.
  while (done < count) {
    ssize_t n = ::read(it->second, p + done, static_cast<size_t>(count - done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return -dos_error::kAccessDenied;
    }
    if (n == 0) break;
    done += n;
  }
  return done;
}

int64_t DosFileSystem::write(int handle, const void* buffer, int64_t count) {
  auto it = handles_.find(handle);
  if (it == handles_.end()) return -dos_error::kInvalidHandle;
  if (count < 0) return -dos_error::kAccessDenied;
  // Asked before the zero-count case as well, because that also changes the file.
  if (fault_) {
    auto name = names_.find(handle);
    if (int error = fault(Change::Write, name == names_.end() ? std::string_view() : name->second)) return -error;
  }
  if (count == 0) {
    // DOS truncates (or extends) the file at the current position on a write of 0 bytes.
    off_t pos = ::lseek(it->second, 0, SEEK_CUR);
    if (pos < 0 || ::ftruncate(it->second, pos) != 0) return -dos_error::kAccessDenied;
    return 0;
  }
  int64_t done = 0;
  const auto* p = static_cast<const uint8_t*>(buffer);
  while (done < count) {
    ssize_t n = ::write(it->second, p + done, static_cast<size_t>(count - done));
    if (n < 0) {
      if (errno == EINTR) continue;
      // A full disk shows as fewer bytes written, as on DOS.
      if (errno == ENOSPC) break;
      return -dos_error::kAccessDenied;
    }
    done += n;
  }
  return done;
}

int64_t DosFileSystem::seek(int handle, int64_t offset, int origin) {
  auto it = handles_.find(handle);
  if (it == handles_.end()) return -dos_error::kInvalidHandle;
  // An origin other than 0, 1 or 2 maps to -1 and is refused before the host sees it.
  int whence = origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : -1;
  if (whence < 0) return -dos_error::kInvalidAccessMode;
  off_t pos = ::lseek(it->second, offset, whence);
  if (pos < 0) return -dos_error::kAccessDenied;
  return pos;
}

int64_t DosFileSystem::size(int handle) {
  auto it = handles_.find(handle);
  if (it == handles_.end()) return -dos_error::kInvalidHandle;
  // fstat asks about the descriptor without moving its position, unlike a seek to the end.
  struct stat st{};
  if (::fstat(it->second, &st) != 0) return -dos_error::kAccessDenied;
  return st.st_size;
}

int DosFileSystem::findFirst(std::string_view pattern) const {
  char drive;
  std::vector<std::string> parts;
  bool rooted;
  if (!splitDosName(pattern, drive, parts, rooted, true) || parts.empty())
    return dos_error::kPathNotFound;
  std::string last = parts.back();
  parts.pop_back();
  fs::path dir;
  if (int error = walkDirectories(drive, parts, dir)) return error;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    // Directories are passed over, so a pattern that matches only a directory's name gives
    // kNoMoreFiles.
    if (!entry.is_regular_file(ec)) continue;
    if (wildcardMatch(last, entry.path().filename().string())) return 0;
  }
  return dos_error::kNoMoreFiles;
}

int DosFileSystem::remove(std::string_view name) {
  Resolved r = resolve(name);
  if (r.error) return -r.error;
  if (!r.exists) return -dos_error::kFileNotFound;
  std::error_code ec;
  // Needed because fs::remove would also delete an empty directory.
  if (fs::is_directory(r.path, ec)) return -dos_error::kAccessDenied;
  if (int error = fault(Change::Remove, name)) return -error;
  if (!fs::remove(r.path, ec)) return -dos_error::kAccessDenied;
  return 0;
}

int DosFileSystem::renameOver(std::string_view from, std::string_view to) {
  Resolved source = resolve(from);
  if (source.error) return -source.error;
  if (!source.exists) return -dos_error::kFileNotFound;
  Resolved target = resolve(to);
  if (target.error) return -target.error;
  std::error_code ec;
  if (fs::is_directory(source.path, ec) || (target.exists && fs::is_directory(target.path, ec)))
    return -dos_error::kAccessDenied;
  if (int error = fault(Change::Rename, to)) return -error;
  // The host's rename replaces an existing target itself, so there is no separate delete after
  // which neither file would have the new name.
  fs::rename(source.path, target.path, ec);
  return ec ? -dos_error::kAccessDenied : 0;
}

}  // namespace q9
