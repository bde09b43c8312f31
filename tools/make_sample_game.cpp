// Writes the bundled sample game into a folder (see tools/sample_game.h).
//
//   make_sample_game <dir>          turn 45, with the settings and routes files
//   make_sample_game --next <dir>   the game files of turn 46 over those of 45
//   cd <dir> && keldran /P1 /R3 /DJPARTIDA

#include <cstdio>
#include <string_view>

#include "tools/sample_game.h"

int main(int argc, char** argv) {
  const bool next = argc == 3 && std::string_view(argv[1]) == "--next";
  if (argc != 2 && !next) {
    std::fprintf(stderr, "usage: make_sample_game [--next] <dir>\n");
    return 2;
  }
  const char* dir = argv[argc - 1];
  if (!(next ? keldran::tools::WriteSampleGameTurn(dir) : keldran::tools::WriteSampleGame(dir)))
    return 1;
  std::printf("Sample game (turn %d) written to %s (run: keldran /P1 /R3 /DJPARTIDA)\n",
              next ? 46 : 45, dir);
  return 0;
}
