#include "ModelSave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "ModelFile.h"

namespace host {

namespace {

// The file a save replaces: a link's target, so the link stays a link.
std::string Target(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string Failure(const HostModel& model, const std::string& why) {
  return "cannot save '" + model.path + "': " + why;
}

}  // namespace

bool SaveModelFile(const HostModel& model, std::string& error) {
  const std::string target = Target(model.path);
  mode_t mode = 0644;
  struct stat st{};
  if (stat(target.c_str(), &st) == 0) {
    if (!(st.st_mode & S_IWUSR)) {
      error = Failure(model, "the file is read-only");
      return false;
    }
    mode = st.st_mode & 07777;
  }
  const std::size_t slash = target.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temp = dir + "/." + base + ".XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) {
    error = Failure(model, std::strerror(errno));
    return false;
  }
  bool ok = WriteAll(fd, FormatModel(model)) && fchmod(fd, mode) == 0 && fsync(fd) == 0;
  int writeErrno = errno;
  ok = close(fd) == 0 && ok;
  if (ok && rename(temp.c_str(), target.c_str()) == 0) return true;
  if (ok) writeErrno = errno;
  unlink(temp.c_str());
  error = Failure(model, std::strerror(writeErrno ? writeErrno : EIO));
  return false;
}

}  // namespace host
