#include "hostdata/match_card.h"

namespace pugnora {

std::string ReadMatchCard(Bout& b) {
  std::string line = LoadMatchCard(b);
  FillRepertoires(b);
  return line;
}

std::string LoadMatchCard(Bout& b) {
  b.fighter[1].name = "Fighter One";
  b.fighter[2].name = "Fighter Two";
  b.refereeName = "The referee";
  return "1@@3@@3@@n@@";
}

void FillRepertoires(Bout&) {}
void ParseMatchSettings(Bout&, const std::string&) {}

}  // namespace pugnora
