#pragma once

namespace tallerion {

// Thrown to end the program at once: it unwinds every handler, however deeply it waits, up to
// main (or to the test that runs the game).
struct ProgramExit {};

}  // namespace tallerion
