// Writes the bundled sample game into a folder (see tools/sample_game.h).
//
//   make_sample_game <dir>
//   cd <dir> && keldran /P1 /R3 /DJPARTIDA

#include <cstdio>

#include "tools/sample_game.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sample_game <dir>\n");
    return 2;
  }
  if (!keldran::tools::WriteSampleGame(argv[1])) return 1;
  std::printf("Sample game written to %s (run: keldran /P1 /R3 /DJPARTIDA)\n", argv[1]);
  return 0;
}
