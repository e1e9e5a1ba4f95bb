/*
 * Turns a request into the bytes of a card and throws a CardError at the first thing that does not
 * hold. The start health and the settings are tried on their own before the card is built, so that
 * an error can name the fields to blame. The finished card then goes through the plugin's reader,
 * and its fields and roster finds are checked against the request. Writing to a file is a separate
 * step that the caller takes with the returned bytes.
 */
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
// Card lines count fighters from 1 and paths from 0, so a line of fighter 2 gives ".fighters[1]".
// Used for lines that belong to a fighter.
std::string FighterPath(const CardLine& line) { return FighterPath(static_cast<std::size_t>(line.fighter - 1)); }

// The start health the plugin gives fighter i's ratings.
void CheckStartHealth(const CardContent& content, std::size_t i, Platform& platform) {
  Bout b;
  b.platform = &platform;
  // A Bout of its own holds just this fighter's fields, so a refusal can be put down to fighter i;
  // its fighters count from 1, the card's from 0.
  Fighter& f = b.fighter[i + 1];
  f = content.fighters[i];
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
    // Tries the text the fields themselves give, even when the request's "lines" puts another text
    // on the settings line.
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
  // Numbers compare by value, so -0 equals 0, while a NaN differs even from itself.
  bool operator==(const ReadField& other) const { return isText ? text == other.text : number == other.number; }
};

// The fields in the order of their card lines.
std::vector<ReadField> FieldsOf(const CardContent& content) {
  // The layout alone decides which entries there are and in what order, so the lists of two cards
  // match index by index; CompareFields relies on this.
  std::vector<ReadField> fields;
  auto text = [&fields](std::string path, int line, const std::string& value) {
    fields.push_back({std::move(path), line, true, value, 0});
  };
  auto number = [&fields](std::string path, int line, float value) {
    fields.push_back({std::move(path), line, false, {}, value});
  };
  for (const CardLine& line : kCardLayout) {
    switch (line.holds) {
      case LineHolds::Nothing: break;
      case LineHolds::Field: {
        const FighterField& field = *line.field;
        const Fighter& f = FighterOf(content, line);
        const std::string path = FighterPath(line) + "." + std::string(field.name);
        if (field.text != nullptr) {
          text(path, line.number, f.*field.text);
        } else {
          number(path, line.number, f.*field.number);
        }
        break;
      }
      case LineHolds::Move:
        // Slots count from 1 and the path from 0: slot 24 is shown as moves[23].
        number(FighterPath(line) + ".moves[" + std::to_string(line.slot - 1) + "]", line.number,
               FighterOf(content, line).moveNumber[static_cast<std::size_t>(line.slot)]);
        break;
      case LineHolds::Referee: text(".referee", line.number, content.referee); break;
      case LineHolds::Settings:
        // Four entries share this one card line, so an error names the single setting that
        // differs.
        number(".settings.minutes", line.number, content.settings.minutes);
        number(".settings.rounds", line.number, content.settings.rounds);
        number(".settings.knockdownLimit", line.number, content.settings.knockdownLimit);
        number(".settings.savedByBell", line.number, content.settings.savedByBell ? 1.0f : 0.0f);
        break;
    }
  }
  return fields;
}

// Every field of `made` as `content` gives it.
void CompareFields(const CardContent& content, const CardContent& made) {
  const std::vector<ReadField> wanted = FieldsOf(content);
  const std::vector<ReadField> read = FieldsOf(made);
  for (std::size_t k = 0; k < wanted.size(); ++k) {
    // The first difference in card order ends the check, as one shifted read can upset the fields
    // after it.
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
    // A rosterNumber of 0 means the reading found no record. The host's full list is asked for
    // only after such a miss, to suggest names.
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
  // Comes before the roster check, which looks at the record found for the name as read; that
  // tells something about the requested name only once both are known to be equal.
  CompareFields(content, reading.content);
  // May load the host's records and so replace the card on a shared platform, but only on the way
  // to a CardError; on return the platform still holds these bytes.
  CheckRosterNames(request, reading, host);
  return bytes;
}

void WriteWhole(const std::string& path, const std::string& bytes) {
  // An empty cause means success; otherwise it completes the message, to which no path is added
  // here.
  if (const std::string cause = WriteOutputFile(path, bytes); !cause.empty()) throw CardError("cannot write " + cause);
}

}  // namespace pugnora::card
