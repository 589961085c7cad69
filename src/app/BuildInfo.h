#pragma once

namespace harbour::app {

// The game's version and the commit it was built from ("unknown" outside a git checkout; a
// "-modified" suffix when the checkout had changes), written at build time.
extern const char* const kVersion;
extern const char* const kCommit;

}  // namespace harbour::app
