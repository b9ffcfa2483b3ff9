#include "colour_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "number_format.h"
#include "qz_error.h"

namespace qz {
namespace {

bool validColour(int index, long value) {
  return index == 0 ? (value >= 0 && value <= 15) : (value >= 1 && value <= 15);
}

[[noreturn]] void saveFailure(int errnoValue, FailLocation where, const std::string& path) {
  throw QzError(fileErrorNumber(errnoValue), where, "cannot save " + path + ": " + std::strerror(errnoValue));
}

}  // namespace

ColourScheme loadColours(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return ColourScheme::defaults();
  // Six numbers of two digits fit in far less; a larger file is not read whole.
  constexpr std::streamsize enough = 4096;
  std::string content(static_cast<std::size_t>(enough), '\0');
  file.read(content.data(), enough);
  content.resize(static_cast<std::size_t>(file.gcount()));
  for (char& c : content) {
    if (c == ',' || c == '\r' || c == '\n' || c == '\t') c = ' ';
  }
  std::istringstream numbers(content);
  std::array<int, 6> values{};
  for (int i = 0; i < 6; ++i) {
    std::string item;
    if (!(numbers >> item)) return ColourScheme::defaults();
    char* end = nullptr;
    const long value = std::strtol(item.c_str(), &end, 10);
    if (end != item.c_str() + item.size() || !validColour(i, value)) return ColourScheme::defaults();
    values[static_cast<std::size_t>(i)] = static_cast<int>(value);
  }
  ColourScheme scheme;
  scheme.setFromFileOrder(values);
  return scheme;
}

std::string colourFileText(const ColourScheme& scheme) {
  std::string text;
  for (int value : scheme.inFileOrder()) text += formatNumberPicture("## ", value);
  return text + "\r\n";
}

void saveColours(const ColourScheme& scheme, const std::string& path) {
  // An existing file that the user may not write fails the save as it always did.
  if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0) {
    saveFailure(errno, FailLocation::SaveColoursOpen, path);
  }
  const std::string temporary = path + ".new";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) saveFailure(errno, FailLocation::SaveColoursOpen, path);
  const std::string text = colourFileText(scheme);
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      const int saved = written < 0 ? errno : ENOSPC;
      ::close(fd);
      ::unlink(temporary.c_str());
      saveFailure(saved, FailLocation::SaveColoursWrite, path);
    }
    done += static_cast<std::size_t>(written);
  }
  const bool synced = ::fsync(fd) == 0;
  const int syncError = errno;
  const bool closed = ::close(fd) == 0;
  if (!synced || !closed) {
    const int saved = synced ? errno : syncError;
    ::unlink(temporary.c_str());
    saveFailure(saved, FailLocation::SaveColoursWrite, path);
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int saved = errno;
    ::unlink(temporary.c_str());
    saveFailure(saved, FailLocation::SaveColoursReplace, path);
  }
}

}  // namespace qz
