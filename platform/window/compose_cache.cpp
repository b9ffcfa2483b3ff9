/*
 * Points XCOMPOSECACHE at a private per-user folder, creating it if needed; when no suitable
 * folder can be had, the environment stays as it was.
 */
#include "platform/window/compose_cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace qz {
namespace {

std::optional<std::string> environmentValue(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

bool isAbsolute(const std::optional<std::string>& path) { return path && !path->empty() && path->front() == '/'; }

}  // namespace

bool makeComposeCacheFolder(const std::string& path) {
  if (path.empty() || path.front() != '/') return false;
  // Creates one level per round: "/a/b" gives "/a", then, with no slash left, the whole path.
  // Levels that already exist are accepted.
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  // An existing entry may be a file or belong to someone else, so the result must be a directory
  // owned by the effective user and not writable by group or others.
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
         (status.st_mode & 0022) == 0;
}

std::optional<std::string> composeCacheFolder(const ComposeCacheEnvironment& environment) {
  // A variable that is already set wins, even when empty.
  if (environment.composeCache || environment.privileged) return std::nullopt;
  if (isAbsolute(environment.cacheHome)) return *environment.cacheHome + "/qzview/compose";
  if (isAbsolute(environment.home)) return *environment.home + "/.cache/qzview/compose";
  return std::nullopt;
}

void offerComposeCache() {
  const ComposeCacheEnvironment environment{environmentValue("XCOMPOSECACHE"), environmentValue("XDG_CACHE_HOME"),
                                            environmentValue("HOME"),
                                            ::geteuid() == 0 || ::getuid() != ::geteuid() || ::getgid() != ::getegid()};
  const std::optional<std::string> folder = composeCacheFolder(environment);
  if (folder && makeComposeCacheFolder(*folder)) ::setenv("XCOMPOSECACHE", folder->c_str(), 0);
}

}  // namespace qz
