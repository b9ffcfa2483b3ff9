// How the program ends.
#pragma once

namespace qz {

// Why the emulated program ends. WindowClosed and ScriptEnded: no key can come
// any more while a prompt waits (the window was closed, the key script ran out).
enum class EndReason { EscapeKey, WindowClosed, ScriptEnded, FatalMessage };

}  // namespace qz
