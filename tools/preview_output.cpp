// The PNG output of the print preview: libpng writes into an open stream, and a
// picture for a path is made complete under a temporary name first. A signal
// that ends the program meanwhile removes the temporary file.
#include "tools/preview_output.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "tools/preview_error.h"

namespace qz {
namespace {

std::string systemReason(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// libpng's error hook: keeps the message for the exception (instead of printing
// it) and returns to the setjmp in encodePng.
[[noreturn]] void keepPngError(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}
void ignorePngWarning(png_structp, png_const_charp) {}

// Encodes the frame into the stream; returns libpng's message, empty when it
// succeeded. Nothing with a destructor lives between setjmp and the longjmp.
std::string encodePng(std::FILE* file, const RenderedFrame& frame, const std::vector<png_color>& palette) {
  std::string failure;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, keepPngError, ignorePngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return "cannot set up the PNG writer";
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return failure.empty() ? std::string("the PNG writer failed") : failure;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width), static_cast<png_uint_32>(frame.height), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_write_info(png, info);
  for (int y = 0; y < frame.height; ++y) {
    png_write_row(png, frame.pixels.data() + static_cast<std::ptrdiff_t>(y) * frame.width);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return {};
}

// Writes the whole picture into the stream and flushes it; errno names a
// failure of the system.
void writePng(std::FILE* file, const RenderedFrame& frame, const std::string& name) {
  std::vector<png_color> palette;
  for (const Rgb& c : frame.palette) palette.push_back(png_color{c.red, c.green, c.blue});
  errno = 0;
  const std::string failure = encodePng(file, frame, palette);
  if (std::fflush(file) != 0 || std::ferror(file)) throw PreviewFileError(name, systemReason("cannot write"));
  if (!failure.empty()) {
    throw PreviewFileError(name, errno != 0 ? systemReason("cannot write") : "cannot write: " + failure);
  }
}

// The temporary file's name, for the signal handler; set while one exists.
char pendingName[4096];
volatile std::sig_atomic_t pending = 0;
constexpr int cleanedSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

extern "C" void removePendingAndDie(int signalNumber) {
  if (pending) ::unlink(pendingName);
  std::signal(signalNumber, SIG_DFL);
  std::raise(signalNumber);
}

// A temporary file in the directory of the final name, removed on every way out
// unless it has been renamed.
class TemporaryPicture {
 public:
  explicit TemporaryPicture(const std::string& finalName) : finalName_(finalName) {
    const std::filesystem::path target(finalName);
    path_ = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    if (path_.size() >= sizeof pendingName) throw PreviewFileError(finalName, "name too long");
    const int descriptor = ::mkstemp(path_.data());
    if (descriptor < 0) throw PreviewFileError(finalName, systemReason("cannot write"));
    std::memcpy(pendingName, path_.c_str(), path_.size() + 1);
    pending = 1;
    for (int signalNumber : cleanedSignals) std::signal(signalNumber, removePendingAndDie);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(descriptor, 0666 & ~mask);  // as an ordinary new file, not mkstemp's 0600
    file_ = ::fdopen(descriptor, "wb");
    if (file_ == nullptr) {
      ::close(descriptor);
      discard();
      throw PreviewFileError(finalName, systemReason("cannot write"));
    }
  }
  TemporaryPicture(const TemporaryPicture&) = delete;
  TemporaryPicture& operator=(const TemporaryPicture&) = delete;
  ~TemporaryPicture() {
    if (file_ != nullptr) std::fclose(file_);
    if (pending) discard();
  }

  std::FILE* file() const { return file_; }

  // Makes the complete picture durable and gives it the final name.
  void commit() {
    const bool synced = ::fsync(::fileno(file_)) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!synced || !closed) throw PreviewFileError(finalName_, systemReason("cannot write"));
    if (::rename(path_.c_str(), finalName_.c_str()) != 0) {
      throw PreviewFileError(finalName_, systemReason("cannot write"));
    }
    pending = 0;
  }

 private:
  void discard() {
    ::unlink(path_.c_str());
    pending = 0;
  }

  std::string finalName_;
  std::string path_;
  std::FILE* file_ = nullptr;
};

// An existing device or FIFO: opened without waiting for a reader, then written
// with ordinary blocking writes.
void writeToSpecialFile(const std::string& name, const RenderedFrame& frame) {
  const int descriptor = ::open(name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0 && errno == ENXIO) throw PreviewFileError(name, "cannot write: no program reads the FIFO");
  if (descriptor < 0) throw PreviewFileError(name, systemReason("cannot write"));
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = ::fdopen(descriptor, "wb");
  if (file == nullptr) {
    ::close(descriptor);
    throw PreviewFileError(name, systemReason("cannot write"));
  }
  try {
    writePng(file, frame, name);
  } catch (...) {
    std::fclose(file);
    throw;
  }
  if (std::fclose(file) != 0) throw PreviewFileError(name, systemReason("cannot write"));
}

}  // namespace

void writePicture(const std::string& name, const RenderedFrame& frame) {
  if (isStandardStream(name)) {
    writePng(stdout, frame, "standard output");
    return;
  }
  struct stat status {};
  if (::stat(name.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) throw PreviewFileError(name, "a directory, not a picture file");
    if (!S_ISREG(status.st_mode)) {
      writeToSpecialFile(name, frame);
      return;
    }
  }
  TemporaryPicture picture(name);
  writePng(picture.file(), frame, name);
  picture.commit();
}

}  // namespace qz
