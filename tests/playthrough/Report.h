#pragma once
// Report: the playthrough's figures as text (for the test's output and a file in the build
// folder) and the economy over the playthrough as a picture: the balance and the number of
// owned clothes against game time, so a designer sees at a glance where the game drags.
#include "playthrough/Bot.h"

#include <filesystem>
#include <string>

namespace playthrough {

std::string reportText(const Figures& figures);
// Writes a PNG; returns false when cairo could not write it.
bool plotEconomy(const Figures& figures, const std::filesystem::path& png);

} // namespace playthrough
