#include "making.h"

#include <vector>

#include "card_json.h"
#include "card_lines.h"
#include "card_reading.h"
#include "hostdata/match_card.h"
#include "hostdata/roster.h"
#include "match/match_flow.h"
#include "os/output_file.h"
#include "util/plain_text.h"

namespace pugnora::card {

namespace {

std::string FighterPath(std::size_t i) { return ".fighters[" + std::to_string(i) + "]"; }

// The start health the plugin gives fighter i's ratings.
void CheckStartHealth(const CardContent& content, std::size_t i, Platform& platform) {
  Bout b;
  b.platform = &platform;
  Fighter& f = b.fighter[i + 1];
  f.name = content.fighters[i].name;
  f.enduranceRating = content.fighters[i].endurance;
  f.toughnessRating = content.fighters[i].toughness;
  try {
    SetStartHealth(b);
  } catch (const ProgramEnd& end) {
    throw CardError(FighterPath(i) + ": endurance " + DescribeNumber(f.enduranceRating) + " and toughness " +
                    DescribeNumber(f.toughnessRating) + " give no start health (" + end.cause + ")");
  }
}

// The settings as the plugin takes them from the settings line.
void CheckSettings(const CardContent& content, Platform& platform) {
  Bout b;
  b.platform = &platform;
  try {
    TakeSettings(b, SettingsLineText(content.settings));
  } catch (const ProgramEnd& end) {
    throw CardError(".settings: the plugin refuses them (" + end.cause + ")");
  }
}

// One field the plugin reads, for comparing a card's fields with another's.
struct ReadField {
  std::string path;
  int line = 0;
  bool isText = false;
  std::string text;
  float number = 0;

  std::string Shown() const { return isText ? DoubleQuoted(text) : DescribeNumber(number); }
  bool operator==(const ReadField& other) const { return isText ? text == other.text : number == other.number; }
};

std::vector<ReadField> FieldsOf(const CardContent& content) {
  std::vector<ReadField> fields;
  auto text = [&fields](std::string path, int line, const std::string& value) {
    fields.push_back({std::move(path), line, true, value, 0});
  };
  auto number = [&fields](std::string path, int line, float value) {
    fields.push_back({std::move(path), line, false, {}, value});
  };
  for (std::size_t i = 0; i < 2; ++i) {
    const FighterContent& f = content.fighters[i];
    const int fighter = static_cast<int>(i) + 1;
    const std::string at = FighterPath(i);
    text(at + ".name", LineOf(CardField::Name, fighter), f.name);
    for (int slot = 1; slot <= kSlots; ++slot) {
      number(at + ".moves[" + std::to_string(slot - 1) + "]", LineOf(CardField::Move, fighter, slot),
             f.moves[static_cast<std::size_t>(slot - 1)]);
    }
    number(at + ".endurance", LineOf(CardField::Endurance, fighter), f.endurance);
    number(at + ".manager", LineOf(CardField::Manager, fighter), f.manager);
    number(at + ".toughness", LineOf(CardField::Toughness, fighter), f.toughness);
    number(at + ".weight", LineOf(CardField::Weight, fighter), f.weight);
    text(at + ".nickname", LineOf(CardField::Nickname, fighter), f.nickname);
    number(at + ".gender", LineOf(CardField::Gender, fighter), f.gender);
    text(at + ".hometown", LineOf(CardField::Hometown, fighter), f.hometown);
    text(at + ".height", LineOf(CardField::Height, fighter), f.height);
    text(at + ".build", LineOf(CardField::Build, fighter), f.build);
    number(at + ".style", LineOf(CardField::Style, fighter), f.style);
  }
  text(".referee", LineOf(CardField::Referee), content.referee);
  const int settings = LineOf(CardField::Settings);
  number(".settings.minutes", settings, content.settings.minutes);
  number(".settings.rounds", settings, content.settings.rounds);
  number(".settings.knockdownLimit", settings, content.settings.knockdownLimit);
  number(".settings.savedByBell", settings, content.settings.savedByBell ? 1.0f : 0.0f);
  return fields;
}

// Every field of `made` as `content` gives it.
void CompareFields(const CardContent& content, const CardContent& made) {
  const std::vector<ReadField> wanted = FieldsOf(content);
  const std::vector<ReadField> read = FieldsOf(made);
  for (std::size_t k = 0; k < wanted.size(); ++k) {
    if (wanted[k] == read[k]) continue;
    const ReadField& w = wanted[k];
    std::string why = "; a line given in \"lines\" moves the plugin's reads off their lines";
    const auto given = content.lines.find(w.line);
    if (given != content.lines.end()) why = "; \"lines\" gives that line as " + DoubleQuoted(given->second);
    throw CardError(w.path + ": the card made reads " + read[k].Shown() + " from card line " + std::to_string(w.line) +
                    ", not " + w.Shown() + why);
  }
}

// A name is the roster's when the plugin finds a record of it; a name left
// empty is a fighter left out, as every other empty text.
void CheckRosterNames(const CardRequest& request, const CardReading& reading, HostIndex& host) {
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string& name = request.content.fighters[i].name;
    if (request.unlisted[i] || name.empty() || reading.fighters[i].rosterNumber != 0) continue;
    const std::vector<std::string> nearest = NearestRecordNames(host.Wrestlers(), name);
    throw CardError(FighterPath(i) + ".name: no wrestler named \"" + name + "\" in wrestlrs.dat" + NearestText(nearest) + "; \"unlisted\": true makes the card for a fighter in no roster record");
  }
}

}  // namespace

std::string MakeCard(const CardRequest& request, CardPlatform& platform, HostIndex& host) {
  const CardContent& content = request.content;
  for (std::size_t i = 0; i < 2; ++i) CheckStartHealth(content, i, platform);
  CheckSettings(content, platform);
  const std::string bytes = CardBytes(CardLinesOf(content));
  platform.SetCard(bytes);
  CardReading reading;
  try {
    reading = ReadCard(platform);
  } catch (const ProgramEnd& end) {
    throw CardError("the plugin would refuse the card made: " + end.cause);
  }
  CompareFields(content, reading.content);
  CheckRosterNames(request, reading, host);
  return bytes;
}

void WriteWhole(const std::string& path, const std::string& bytes) {
  if (const std::string cause = WriteOutputFile(path, bytes); !cause.empty()) throw CardError("cannot write " + cause);
}

}  // namespace pugnora::card
