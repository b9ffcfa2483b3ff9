#include "platform/host/plot_directory.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace qz {
namespace {

namespace fs = std::filesystem;

bool equalIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

bool isRegularFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::vector<std::string> sortedNames(const fs::path& directory) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool hasPlotExtension(const std::string& name) {
  return name.size() > 4 && equalIgnoringCase(name.substr(name.size() - 4), ".plt");
}

// The listing shows base names cut to this many characters.
constexpr std::size_t listedNameWidth = 8;

}  // namespace

std::vector<std::string> plotFileBaseNames(const std::string& directory) {
  const fs::path base = directory.empty() ? fs::path(".") : fs::path(directory);
  std::vector<std::string> baseNames;
  for (const std::string& name : sortedNames(base)) {
    if (!hasPlotExtension(name)) continue;
    if (!isRegularFile(base / name)) continue;
    baseNames.push_back(name.substr(0, name.size() - 4));
  }
  std::sort(baseNames.begin(), baseNames.end());
  return baseNames;
}

std::optional<std::string> findFileIgnoringCase(const std::string& path) {
  if (isRegularFile(path)) return path;
  const fs::path wanted(path);
  const std::string leaf = wanted.filename().string();
  if (leaf.empty()) return std::nullopt;
  const fs::path directory = wanted.has_parent_path() ? wanted.parent_path() : fs::path(".");
  std::error_code error;
  if (!fs::is_directory(directory, error)) return std::nullopt;
  try {
    for (const std::string& name : sortedNames(directory)) {
      if (equalIgnoringCase(name, leaf) && isRegularFile(directory / name)) {
        return wanted.has_parent_path() ? (directory / name).string() : name;
      }
    }
  } catch (const fs::filesystem_error&) {
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::string> findPlotFile(const std::string& path) {
  if (auto found = findFileIgnoringCase(path)) return found;
  const fs::path wanted(path);
  const std::string leaf = wanted.filename().string();
  if (!hasPlotExtension(leaf) || leaf.size() != listedNameWidth + 4) return std::nullopt;
  const std::string listed = leaf.substr(0, listedNameWidth);
  const fs::path directory = wanted.has_parent_path() ? wanted.parent_path() : fs::path(".");
  std::optional<std::string> only;
  try {
    for (const std::string& name : sortedNames(directory)) {
      if (!hasPlotExtension(name) || name.size() - 4 < listedNameWidth) continue;
      if (!equalIgnoringCase(name.substr(0, listedNameWidth), listed) || !isRegularFile(directory / name)) continue;
      if (only) return std::nullopt;  // several files begin so: none is meant
      only = wanted.has_parent_path() ? (directory / name).string() : name;
    }
  } catch (const fs::filesystem_error&) {
    return std::nullopt;
  }
  return only;
}

}  // namespace qz
