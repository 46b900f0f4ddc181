// The Windows C runtime's stdio over host files. Text mode is the default:
// reading turns CR LF into "\n" (a lone CR stays), writing turns "\n" into
// CR LF. The host file itself is always opened in binary.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "HostFiles.h"
#include "win/Crt.h"
#include "win/Testing.h"

namespace crt {

struct FILE {
  std::FILE* host = nullptr;
  bool text = true;
  bool atCtrlZ = false;  // a text-mode read met Ctrl-Z
  bool failed = false;   // an injected read error, kept as the host's error state is
  ~FILE() {
    if (host) std::fclose(host);
  }
};

}  // namespace crt

namespace winlayer::detail {

void InvalidParameter(const char* call) {
  std::fprintf(stderr, "crt: invalid parameter passed to %s\n", call);
  std::abort();
}

}  // namespace winlayer::detail

namespace {

using winlayer::detail::InvalidParameter;

// The fgets call, counted from when a test set it, that fails as an I/O
// error would; 0 for none.
int g_failingRead = 0;

bool InjectedReadError() {
  if (g_failingRead == 0 || --g_failingRead > 0) return false;
  errno = EIO;
  return true;
}

struct OpenMode {
  char kind = 0;  // 'r', 'w' or 'a'
  bool update = false;
  bool binary = false;
  bool Writes() const { return kind != 'r' || update; }
  std::string HostMode() const { return std::string(1, kind) + (update ? "+" : ""); }
};

OpenMode ParseMode(const char* mode) {
  OpenMode parsed;
  if (!mode || (mode[0] != 'r' && mode[0] != 'w' && mode[0] != 'a')) InvalidParameter("fopen");
  parsed.kind = mode[0];
  for (const char* p = mode + 1; *p; ++p) {
    if (*p == '+') parsed.update = true;
    else if (*p == 'b') parsed.binary = true;
    else if (*p != 't') InvalidParameter("fopen");
  }
  return parsed;
}

crt::FILE* FailOpen(int error, DWORD win32Error) {
  winlayer::detail::SetLastError(win32Error);
  errno = error;
  return nullptr;
}

// Windows opens no folder as a file, and no read-only file for writing;
// the check comes before the open, so a refused "w" truncates nothing.
bool Refuses(const std::string& host, const OpenMode& mode) {
  struct stat info;
  if (::stat(host.c_str(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) || (mode.Writes() && winlayer::detail::IsReadOnly(info));
}

crt::FILE& Checked(crt::FILE* file, const char* call) {
  if (!file) InvalidParameter(call);
  return *file;
}

// In text mode Ctrl-Z ends the file for reading, as the Windows runtime
// has it: editors of the DOS era put one after the last line.
constexpr int kCtrlZ = 0x1A;

int ReadChar(crt::FILE& file) {
  if (file.atCtrlZ) return EOF;
  const int ch = std::getc(file.host);
  if (file.text && ch == kCtrlZ) {
    file.atCtrlZ = true;
    return EOF;
  }
  if (ch != '\r' || !file.text) return ch;
  const int next = std::getc(file.host);
  if (next == '\n') return '\n';
  if (next != EOF) std::ungetc(next, file.host);
  return '\r';
}

bool Write(crt::FILE& file, std::string_view text) {
  std::string translated;
  if (file.text) {
    translated.reserve(text.size());
    for (char ch : text) {
      if (ch == '\n') translated += '\r';
      translated += ch;
    }
    text = translated;
  }
  return std::fwrite(text.data(), 1, text.size(), file.host) == text.size();
}

}  // namespace

namespace crt {

FILE* fopen(const char* path, const char* mode) {
  const OpenMode parsed = ParseMode(mode);
  if (!path) InvalidParameter("fopen");
  // Drive letters and UNC names resolve to nothing: no such file here; a
  // wildcard is an invalid name, as the runtime reports it.
  const std::string host = winlayer::ResolvePath(path);
  if (host.empty()) {
    const DWORD error = winlayer::detail::UnresolvedError(path);
    return FailOpen(error == ERROR_INVALID_NAME ? EINVAL : ENOENT, error);
  }
  if (Refuses(host, parsed)) return FailOpen(EACCES, ERROR_ACCESS_DENIED);
  auto file = std::make_unique<FILE>();
  file->host = std::fopen(host.c_str(), parsed.HostMode().c_str());
  if (!file->host) {
    const int error = errno;
    return FailOpen(error, winlayer::detail::ErrorFromErrno(error, host));
  }
  file->text = !parsed.binary;
  winlayer::detail::SetLastError(ERROR_SUCCESS);
  return file.release();
}

int fclose(FILE* file) {
  std::unique_ptr<FILE> owned(&Checked(file, "fclose"));
  const int result = std::fclose(owned->host);
  owned->host = nullptr;
  return result;
}

// As the Windows runtime: a chunk that meets the end of the file after at
// least one character is returned; only an empty read gives null. A read
// error gives null whatever was read before it, and sets the error state.
char* fgets(char* buffer, int size, FILE* file) {
  FILE& in = Checked(file, "fgets");
  if (!buffer || size <= 0) InvalidParameter("fgets");
  if (InjectedReadError()) {
    in.failed = true;
    return nullptr;
  }
  int count = 0;
  while (count < size - 1) {
    const int ch = ReadChar(in);
    if (ch == EOF && std::ferror(in.host)) return nullptr;
    if (ch == EOF) {
      if (count == 0) return nullptr;
      break;
    }
    buffer[count++] = static_cast<char>(ch);
    if (ch == '\n') break;
  }
  buffer[count] = '\0';
  return buffer;
}

int fputs(const char* text, FILE* file) {
  FILE& out = Checked(file, "fputs");
  if (!text) InvalidParameter("fputs");
  return Write(out, text) ? 0 : EOF;
}

int fprintf(FILE* file, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = vfprintf(file, format, args);
  va_end(args);
  return result;
}

int vfprintf(FILE* file, const char* format, va_list args) {
  FILE& out = Checked(file, "vfprintf");
  if (!format) InvalidParameter("vfprintf");
  va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length < 0) return -1;
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, args);
  text.resize(static_cast<std::size_t>(length));
  // Like printf, the count is of the characters formatted, before CR LF.
  return Write(out, text) ? length : -1;
}

int fflush(FILE* file) {
  // As in C, no file means every open one.
  return std::fflush(file ? file->host : nullptr);
}
int feof(FILE* file) {
  const FILE& in = Checked(file, "feof");
  return in.atCtrlZ || std::feof(in.host);
}
int ferror(FILE* file) {
  const FILE& stream = Checked(file, "ferror");
  return stream.failed || std::ferror(stream.host);
}

int _fileno(FILE* file) { return ::fileno(Checked(file, "_fileno").host); }

// Windows hands the file's buffers to the disk (FlushFileBuffers); here the
// host's fsync does.
int _commit(int fd) { return ::fsync(fd) == 0 ? 0 : -1; }

}  // namespace crt

namespace winlayer {

void FailTextReadForTesting(int nth) { g_failingRead = nth < 0 ? 0 : nth; }

}  // namespace winlayer
