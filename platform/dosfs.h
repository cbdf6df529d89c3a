#pragma once
// The DOS file system on top of the host's: drives, case-insensitive names, and file handles.
//
// Names are DOS names: an optional drive letter and colon, then components separated by
// backslashes (forward slashes are accepted too), compared without regard to case. The current
// drive is the process's working directory and its root; another drive letter reaches the host
// directory that Q9_DRIVE_<letter> names, and an unmapped letter is a drive that is not there.
// No name can reach outside its drive's directory: "." and "..", empty components and
// characters that are not allowed in DOS names are refused.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q9 {

// DOS's own error codes, as the handle services return them.
namespace dos_error {
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kInvalidHandle = 6;
inline constexpr int kInvalidAccessMode = 12;
inline constexpr int kInvalidDrive = 15;
inline constexpr int kNoMoreFiles = 18;
}  // namespace dos_error

class DosFileSystem {
 public:
  static constexpr int kFirstHandle = 5;  // 0-4 are the standard devices
  static constexpr int kMaxHandles = 20;

  enum class Access { Read = 0, Write = 1, ReadWrite = 2 };

  // A resolved name: the host path (existing or to be created), or a DOS error code.
  struct Resolved {
    std::filesystem::path path;
    int error = 0;
    bool exists = false;
  };

  explicit DosFileSystem(std::filesystem::path currentDirectory,
                         std::map<char, std::filesystem::path> drives = {});
  ~DosFileSystem();
  DosFileSystem(const DosFileSystem&) = delete;
  DosFileSystem& operator=(const DosFileSystem&) = delete;

  // Maps a DOS name to the host. The name ends at its first zero byte, as DOS reads it.
  Resolved resolve(std::string_view dosName) const;
  // The host directory of a drive letter (upper or lower case), if the drive is there.
  std::optional<std::filesystem::path> driveRoot(char letter) const;
  const std::filesystem::path& currentDirectory() const { return cwd_; }

  // Handle services. A result >= 0 is a handle or a byte count; a negative one is -(DOS error).
  int open(std::string_view name, Access access);
  int create(std::string_view name);  // truncates an existing file
  int close(int handle);              // 0 or -(error)
  int64_t read(int handle, void* buffer, int64_t count);
  int64_t write(int handle, const void* buffer, int64_t count);  // count 0 truncates at the position
  // origin 0 start, 1 current, 2 end; gives the new position.
  int64_t seek(int handle, int64_t offset, int origin);
  int64_t size(int handle);  // the position is left where it was
  bool isOpen(int handle) const;
  void closeAll();

  // Whether a file matching the name exists (wildcards * and ? allowed in the last component);
  // 0 found, else a DOS error (no more files, path not found).
  int findFirst(std::string_view pattern) const;
  // 0 or -(error).
  int remove(std::string_view name);
  // Renames a file, replacing a file of the new name in the same step; 0 or -(error).
  int renameOver(std::string_view from, std::string_view to);

  // A stand-in for what can go wrong on a real disk, for tests: called before every create,
  // write, rename and remove with what it will change (the DOS name; a write gives the name its
  // handle was opened with). A nonzero DOS error fails the call with it; the hook may also
  // throw, as when the machine loses its power right there.
  enum class Change { Create, Write, Rename, Remove };
  using FaultHook = std::function<int(Change change, std::string_view name)>;
  void setFaultHook(FaultHook hook) { fault_ = std::move(hook); }
  // For tests that ask which files a run reads: told the DOS name of every open, before it is
  // tried (a name that is not there included).
  using OpenObserver = std::function<void(std::string_view name)>;
  void setOpenObserver(OpenObserver observer) { opened_ = std::move(observer); }

 private:
  int fault(Change change, std::string_view name) const { return fault_ ? fault_(change, name) : 0; }
  FaultHook fault_;
  OpenObserver opened_;
  std::map<int, std::string> names_;  // DOS handle -> the name it was opened with
  std::filesystem::path cwd_;
  std::map<char, std::filesystem::path> drives_;
  std::map<int, int> handles_;  // DOS handle -> host file descriptor
  int allocateHandle(int fd);
  // The directory that a drive letter (0: current) and directory components lead to; 0 or a
  // DOS error.
  int walkDirectories(char drive, const std::vector<std::string>& parts,
                      std::filesystem::path& dir) const;
};

// Splits a DOS name into drive letter (0 when none), the components, and whether it starts at the
// root. Returns false for a name that is not allowed.
bool splitDosName(std::string_view name, char& drive, std::vector<std::string>& components,
                  bool& rooted, bool allowWildcards = false);

}  // namespace q9
