// The bundled sample game: the settings file, the routes file and the game
// files of race 3 at turn 45 in the subfolder "partida" of a folder.
//
// Every name and figure is invented; the output is the same on every run.
// The planets show what the report covers: own, foreign and unowned planets,
// natives of every race and government, starbase candidates with and without
// the money, a planet with a starbase, planets at every climate limit, and
// Bovinoid, Amorphous and Reptilian natives. Run keldran on it with
// «keldran /P1 /R3 /DJPARTIDA» in that folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "record/planet_record.h"

namespace keldran::tools {

// The game's planet records (race 3 plays it at turn 45), its routes file
// and the planets that hold a starbase.
std::vector<record::PlanetRecord> SamplePlanets();
std::string SampleRoutesFile();
std::vector<int16_t> SampleStarbases();

// The planet records of turn 46: the player's as the forecast has them,
// but for a few of the player's actions (mines built on 214, the colonists'
// tax lowered on 250) and a planet lost (7) and one won (320).
std::vector<record::PlanetRecord> SampleNextTurnPlanets();

// The table at turn one turn later: the player's (race 3) planets as the
// forecast has them with the default settings, everyone else's as they are.
std::vector<record::PlanetRecord> PlayedForward(std::vector<record::PlanetRecord> planets,
                                                int16_t turn);

// Writes the sample game into dir; false (with a message on stderr) when a
// file cannot be written.
bool WriteSampleGame(const std::filesystem::path& dir);
// Replaces the game files of a sample game written into dir by those of
// the next turn, 46.
bool WriteSampleGameTurn(const std::filesystem::path& dir);

}  // namespace keldran::tools
