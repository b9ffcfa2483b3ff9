// A folder for X11's compiled Compose table. X11's own input method reads the
// Compose table of the locale (some 6000 lines) every time a window program
// starts, which is about half of the window's work before its first picture;
// given a folder of the user's own, X11 keeps the table there compiled and
// maps it on later starts. Dead keys and Compose sequences at the prompts work
// exactly as without it.
#pragma once

#include <optional>
#include <string>

namespace qz {

// What decides the folder, as the environment gives it.
struct ComposeCacheEnvironment {
  std::optional<std::string> composeCache;  // XCOMPOSECACHE: the user's choice, kept
  std::optional<std::string> cacheHome;     // XDG_CACHE_HOME
  std::optional<std::string> home;          // HOME
  bool privileged = false;                  // root or set-id: X11 keeps no cache then
};

// The folder to offer X11, or nothing when the user chose one, X11 would not use
// one, or no place for it is known: $XDG_CACHE_HOME/qzview/compose when that is
// an absolute path, else $HOME/.cache/qzview/compose.
std::optional<std::string> composeCacheFolder(const ComposeCacheEnvironment& environment);

// Makes every missing folder of the absolute PATH, each only for its owner (mode
// 0700); true when PATH then names a folder that X11 accepts: one of this user
// that nobody else may write.
bool makeComposeCacheFolder(const std::string& path);

// Names the folder in XCOMPOSECACHE, made if need be, where the environment is
// silent and the folder can be made; otherwise leaves everything as it is.
void offerComposeCache();

}  // namespace qz
