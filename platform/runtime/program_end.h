// How the program ends, when it ends other than by a failure.
#pragma once

namespace qz {

// Why the emulated program ends. WindowClosed and ScriptEnded: no key can come
// any more while a prompt waits (the window was closed, the key script ran out).
enum class EndReason { EscapeKey, WindowClosed, ScriptEnded, FatalMessage };

// Thrown to unwind to the top when the program ends; not a failure.
struct ProgramEnd {
  EndReason reason;
};

}  // namespace qz
