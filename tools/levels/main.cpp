// unpark-levels: proves the game's level images solvable and draws new ones.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "levels/CampaignCommand.h"
#include "levels/CheckCommand.h"
#include "levels/CrowdCommand.h"
#include "levels/CurveCommand.h"
#include "levels/GenerateCommand.h"
#include "levels/ShowCommand.h"

namespace {

constexpr const char* kUsage =
    "usage: unpark-levels check [DIR]\n"
    "       unpark-levels generate --seed S --count K --out DIR [--difficulty FLICKS]\n"
    "                              [--repositions N] [--pedestrian CELLS] [--first N] "
    "[--overwrite]\n"
    "       unpark-levels campaign --out DIR [--overwrite] [--from N] [--to N]\n"
    "       unpark-levels curve [DIR] [--png FILE]\n"
    "       unpark-levels show FILE\n"
    "       unpark-levels crowd FILE    (a 64 x 64 lot packed with 1,024 cars)\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string command = argv[1];
  const std::vector<std::string> words(argv + 2, argv + argc);
  const auto asksForHelp = [](const std::string& word) { return word == "--help" || word == "-h"; };
  if (asksForHelp(command) || command == "help" ||
      std::any_of(words.begin(), words.end(), asksForHelp)) {
    std::cout << kUsage;
    return 0;
  }
  if (command == "check") return levels::CheckCommand::Run(words);
  if (command == "campaign") return levels::CampaignCommand::Run(words);
  if (command == "show") return levels::ShowCommand::Run(words);
  if (command == "generate") return levels::GenerateCommand::Run(words);
  if (command == "curve") return levels::CurveCommand::Run(words);
  if (command == "crowd") return levels::CrowdCommand::Run(words);
  std::cerr << "unpark-levels: unknown command \"" << command << "\"\n" << kUsage;
  return 2;
}
