// A folder where writing runs out of room, for the tests of saves that fail:
// either a small tmpfs filled to the last byte (which needs root), or an
// ordinary folder with the process's file size limit lowered, so that every
// write past a few bytes fails as it would on a full disk.
#ifndef LORVANE_TESTS_SUPPORT_FULL_FOLDER_H_
#define LORVANE_TESTS_SUPPORT_FULL_FOLDER_H_

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace lorvane::testing {

class FullFolder {
 public:
  enum class Way { kFullTmpfs, kFileSizeLimit };

  // A new empty folder, not yet full. Check ready() before use.
  explicit FullFolder(Way way) : way_(way) {
    char name[] = "/tmp/lorvane-full-XXXXXX";
    if (::mkdtemp(name) == nullptr) return;
    path_ = name;
    ready_ = way_ == Way::kFileSizeLimit ||
             ::mount("tmpfs", name, "tmpfs", 0, "size=16k,mode=0700") == 0;
  }
  ~FullFolder() {
    Release();
    if (way_ == Way::kFullTmpfs && ready_) ::umount2(path_.c_str(), MNT_DETACH);
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  FullFolder(const FullFolder&) = delete;
  FullFolder& operator=(const FullFolder&) = delete;

  // Whether this way works here: a tmpfs needs the right to mount.
  bool ready() const { return ready_; }
  const std::filesystem::path& path() const { return path_; }

  // Writes `bytes` to the file `name` of the folder, while there is room.
  void Put(std::string_view name, std::string_view bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }

  // From now on a write of more than a few bytes fails for lack of room.
  void Fill() {
    if (way_ == Way::kFullTmpfs) {
      std::ofstream filler(path_ / "filler", std::ios::binary);
      const std::string block(512, 'x');
      while (filler.write(block.data(), block.size())) filler.flush();
      return;
    }
    ::getrlimit(RLIMIT_FSIZE, &saved_limit_);
    saved_signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_limit_;
    limit.rlim_cur = 8;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    filled_ = true;
  }

  // Writes succeed again.
  void Release() {
    if (!filled_) return;
    ::setrlimit(RLIMIT_FSIZE, &saved_limit_);
    std::signal(SIGXFSZ, saved_signal_);
    filled_ = false;
  }

 private:
  Way way_;
  std::filesystem::path path_;
  bool ready_ = false;
  bool filled_ = false;
  rlimit saved_limit_{};
  void (*saved_signal_)(int) = SIG_DFL;
};

}  // namespace lorvane::testing

#endif  // LORVANE_TESTS_SUPPORT_FULL_FOLDER_H_
