// The viewer headless: the screen in memory, keys from the key script, pictures
// into the snapshot folder.
#pragma once

#include <vector>

#include "app/program_options.h"
#include "app/program_state.h"
#include "platform/machine/key_script.h"

namespace qz {

// A key script is text of at most this many bytes.
inline constexpr std::size_t maxKeyScriptBytes = std::size_t{1} << 20;

// The key script of --keys or --keys-file (a regular file of at most 1 MiB).
// Throws UsageError for a file that cannot be read and KeyScriptError for a
// script that names an unknown key.
std::vector<ScriptToken> keyScriptOf(const ProgramOptions& options);

int runHeadless(const ProgramOptions& options, const ProgramEnvironment& environment);

}  // namespace qz
