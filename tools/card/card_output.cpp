/*
 * Turns a card reading or the host's lists into plain text for a person and into JSON meant for
 * editing by hand. WriteCardText and WriteRosterText write rows to a stream from small helpers
 * that each return one cell or phrase, while RosterJson builds a JSON tree and PrettyJson lays out
 * such a tree. Card texts are PC bytes until the last moment: the plain texts pass them through a
 * TextForm, which also pads them by terminal columns, and the JSON passes them through Utf8Text.
 */
#include "card_output.h"

#include <algorithm>

#include "card_text.h"
#include "hostdata/roster.h"
#include "util/shown_text.h"

namespace pugnora::card {

namespace {

// Measured in bytes of UTF-8, indentation and key included, so a line with letters outside ASCII
// is broken a little earlier. The comma after a member is not counted.
constexpr std::size_t kLineWidth = 100;
constexpr std::size_t kSmallObject = 8;  // members of an object always on one line
constexpr std::size_t kLabelWidth = 14;

std::string Number(float v) { return DescribeNumber(v); }

// Text wider than the column is returned whole, so a long value shifts its row and is not cut. The
// size test also keeps the unsigned subtraction from wrapping.
std::string Right(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Counts bytes, which suits ASCII labels and headings; names from the card need TextForm::Left,
// where bytes and columns can differ.
std::string Left(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// Card texts as a terminal is given them, and the columns they take there.
struct TextForm {
  bool utf8 = true;

  std::string Shown(const std::string& cardBytes) const { return ShownText(cardBytes, utf8); }
  // A glyph of the PC character set takes one column; \xHH four.
  std::size_t Columns(const std::string& cardBytes) const {
    // With UTF-8 the raw card bytes are counted, because a byte above 127 becomes two or three
    // bytes in Shown and would be overcounted there. Without it the escapes are part of the width,
    // so the shown text is measured.
    return utf8 ? cardBytes.size() : Shown(cardBytes).size();
  }
  // Padded to `width` columns.
  std::string Left(const std::string& cardBytes, std::size_t width) const {
    const std::size_t columns = Columns(cardBytes);
    return Shown(cardBytes) + (columns >= width ? "" : std::string(width - columns, ' '));
  }
};

void Row(std::ostream& out, const std::string& label, const std::string& value) {
  out << "  " << Left(label, kLabelWidth) << value << '\n';
}

// Only exactly 1 takes the singular, so 0 and 1.5 both read as plural.
std::string Plural(float n, const std::string& one, const std::string& more) {
  return Number(n) + " " + (n == 1 ? one : more);
}

// `strike` matters only for a kept move; for a replaced one it is ignored.
std::string FillText(bool kept, bool strike) {
  if (!kept) return "replaced";
  return strike ? "kept, strike" : "kept, takedown";
}

// `card.weight` is the card's own number and `v.weight` the one the plugin uses, which a roster
// record may have replaced. A card saying 230 for a fighter whose record 12 says 238 gives "238
// (from roster record 12; the card says 230)". A weight below 10 is a class and not pounds, so it
// is noted as one.
std::string WeightText(const Fighter& card, const FighterView& v) {
  std::string notes;
  auto note = [&notes](const std::string& text) { notes += (notes.empty() ? "" : "; ") + text; };
  if (v.weight < 10) note("weight class " + Number(v.weight));
  if (v.rosterNumber != 0) {
    note("from roster record " + Number(v.rosterNumber));
    if (card.weight != v.weight) note("the card says " + Number(card.weight));
  }
  return notes.empty() ? v.weightShown : v.weightShown + " (" + notes + ")";
}

// The leading number is the whole flag value from the card; the list names only the bits with an
// effect. With styleBits of 1 and 4 the text ends in "(bits 1, 4)".
std::string StyleText(const Fighter& card, const FighterView& v) {
  std::string bits;
  for (const std::int32_t bit : v.styleBits) bits += (bits.empty() ? "" : ", ") + std::to_string(bit);
  if (bits.empty()) return Number(card.styleFlags) + " (no bit that shapes the fighter)";
  return Number(card.styleFlags) + (v.styleBits.size() == 1 ? " (bit " : " (bits ") + bits + ")";
}

std::string BonusText(const FighterView& v) {
  return "strike +" + Number(v.strikeBonus) + ", power +" + Number(v.powerBonus) + ", grapple +" +
         Number(v.grappleBonus) + "; replaced moves become strikes " + Number(v.strikeShare) + "% of the time";
}

// All three must be blank: a move number whose name was not loaded still gets a row of its own, so
// that it is not hidden in a run.
bool EmptySlot(const SlotView& s) { return s.move == 0 && s.name.empty() && s.value == 0; }

// Slot by slot; a run of empty slots on one line.
void WriteRepertoire(std::ostream& out, const FighterView& v, const TextForm& form) {
  // Starts at the width of the heading "name", so that the heading lines up even when every name
  // is shorter.
  std::size_t nameWidth = 4;
  for (const SlotView& s : v.slots) nameWidth = std::max(nameWidth, form.Columns(s.name));
  out << "  repertoire\n";
  out << "    " << Right("slot", 5) << "  " << Right("move", 5) << "  " << Left("name", nameWidth) << "  "
      << Right("value", 5) << "  fill\n";
  for (std::size_t k = 0; k < v.slots.size(); ++k) {
    const SlotView& s = v.slots[k];
    // `last` is the index of the run's final slot, while printed slot numbers start at 1. With 50
    // slots of which the first 12 are filled, k is 12, last reaches 49 and the row says "13-50".
    std::size_t last = k;
    while (EmptySlot(s) && last + 1 < v.slots.size() && EmptySlot(v.slots[last + 1])) ++last;
    const std::string slots = last == k ? std::to_string(k + 1) : std::to_string(k + 1) + "-" + std::to_string(last + 1);
    const std::string name = s.name.empty() ? "-" : s.name;
    out << "    " << Right(slots, 5) << "  " << Right(Number(s.move), 5) << "  " << form.Left(name, nameWidth) << "  "
        << Right(Number(s.value), 5) << "  " << FillText(s.kept, s.strike) << '\n';
    // The loop's own increment then steps past the run; without this its slots would be printed
    // again.
    k = last;
  }
}

void WriteFighter(std::ostream& out, int number, const Fighter& card, const FighterView& v,
                  const TextForm& form) {
  out << "Fighter " << number << ": " << form.Shown(card.name)
      << (v.rosterNumber != 0 ? ", roster record " + Number(v.rosterNumber) : ", in no roster record") << '\n';
  Row(out, "nickname", form.Shown(card.nickname));
  Row(out, "hometown", form.Shown(card.hometown));
  Row(out, "height", form.Shown(card.height));
  Row(out, "build", form.Shown(card.build));
  Row(out, "weight", WeightText(card, v));
  Row(out, "gender", Number(card.gender) + (card.gender == 0 ? " (male)" : " (female)"));
  Row(out, "endurance", Number(card.enduranceRating));
  Row(out, "toughness", Number(card.toughnessRating));
  Row(out, "start health", Number(v.startHealth));
  Row(out, "style", StyleText(card, v));
  Row(out, "bonuses", BonusText(v));
  Row(out, "cornerperson",
      card.managerNumber == 0 ? "0 (none)" : Number(card.managerNumber) + " " + form.Shown(v.cornerName));
  WriteRepertoire(out, v, form);
}

// Whether a limit applies comes from the plugin's reading in `limitOn`, not from the number in the
// settings.
std::string MatchText(const SettingsContent& s, bool limitOn) {
  return Plural(s.rounds, "round", "rounds") + " of " + Plural(s.minutes, "minute", "minutes") + ", " +
         (limitOn ? "knockdown limit " + Number(s.knockdownLimit) : "no knockdown limit") + ", " +
         (s.savedByBell ? "the bell saves a fighter from a count" : "the bell does not save a fighter from a count");
}

// ---- JSON layout ---------------------------------------------------------

bool Nested(const Json& j) {
  // Looking at direct members is enough, since anything nested deeper sits inside one of them.
  return std::any_of(j.begin(), j.end(), [](const Json& member) { return member.is_structured(); });
}

// Also true for an empty list. Long lists of move numbers stay on one line through this test,
// whatever their width.
bool AllNumbers(const Json& j) {
  return j.is_array() && std::all_of(j.begin(), j.end(), [](const Json& member) { return member.is_number(); });
}

// Letters outside ASCII are kept as they are, and the strict handler throws on invalid UTF-8 where
// another would replace or drop bytes unnoticed.
std::string Scalar(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::strict); }

// Written out by hand because a compact dump puts no blanks after commas and colons. Keys go
// through Scalar too, so they are quoted and escaped like any text.
std::string OneLine(const Json& j) {
  if (!j.is_structured()) return Scalar(j);
  std::string text = j.is_array() ? "[" : "{";
  bool first = true;
  if (j.is_array()) {
    for (const Json& member : j) text += (first ? "" : ", ") + OneLine(member), first = false;
  } else {
    for (const auto& [key, member] : j.items()) {
      text += std::string(first ? "" : ", ") + Scalar(Json(key)) + ": " + OneLine(member);
      first = false;
    }
  }
  return text + (j.is_array() ? "]" : "}");
}

// `indent` is where the closing bracket goes, `used` what already stands on the line before `j`.
// For a top-level key "moves" that is 2 blanks and 9 characters of key, so a list of names has 89
// left. The caller has already written the start of the line, so the opening bracket is never
// indented here.
void Pretty(std::string& text, const Json& j, std::size_t indent, std::size_t used) {
  const bool small = j.is_object() && j.size() <= kSmallObject;
  if (!j.is_structured() || j.empty() || AllNumbers(j) ||
      (!Nested(j) && (small || used + OneLine(j).size() <= kLineWidth))) {
    text += OneLine(j);
    return;
  }
  const std::string inner(indent + 2, ' ');
  text += j.is_array() ? "[\n" : "{\n";
  bool first = true;
  if (j.is_array()) {
    for (const Json& member : j) {
      text += (first ? "" : ",\n") + inner;
      Pretty(text, member, indent + 2, inner.size());
      first = false;
    }
  } else {
    for (const auto& [key, member] : j.items()) {
      const std::string head = Scalar(Json(key)) + ": ";
      text += (first ? "" : ",\n") + inner + head;
      Pretty(text, member, indent + 2, inner.size() + head.size());
      first = false;
    }
  }
  text += '\n';
  text.append(indent, ' ');
  text += j.is_array() ? ']' : '}';
}

}  // namespace

// The same index picks a fighter's card fields and the plugin's view of that fighter, which
// ReadCard fills side by side.
void WriteCardText(std::ostream& out, const CardReading& reading, const HostFolders& folders, bool utf8) {
  const TextForm form{utf8};
  out << "Card " << folders.cardPath << ", host data " << folders.dataDir << "\n\n";
  for (std::size_t i = 0; i < 2; ++i) {
    WriteFighter(out, static_cast<int>(i) + 1, reading.content.fighters[i], reading.fighters[i], form);
    out << '\n';
  }
  out << "Referee: " << form.Shown(reading.content.referee) << '\n';
  out << "Match: " << MatchText(reading.content.settings, reading.knockdownLimitOn) << '\n';
  out << "Settings line: " << form.Shown(reading.settingsLine) << '\n';
}

// A host file refused midway leaves the earlier lists in `out`; Roster therefore passes a string
// stream and drops it on a ProgramEnd.
void WriteRosterText(std::ostream& out, HostIndex& host, bool utf8) {
  const TextForm form{utf8};
  const auto& wrestlers = host.Wrestlers();
  out << "Wrestlers (wrestlrs.dat, " << wrestlers.size() << ")\n";
  out << "  " << Right("number", 6) << "  " << Left("weight", 10) << "  name\n";
  for (const WrestlerEntry& w : wrestlers) {
    out << "  " << Right(Number(w.number), 6) << "  " << Left(w.weightShown, 10) << "  " << form.Shown(w.name);
    // Entry 12 whose name is decided by record 7 gets "(record 7 of this name counts)"; an entry
    // that decides for itself gets no note.
    if (w.decidingRecord != w.number) out << " (record " << Number(w.decidingRecord) << " of this name counts)";
    out << '\n';
  }
  const auto& moves = host.Moves();
  out << "\nMoves (moves.dat, " << moves.size() << ")\n";
  out << "  " << Right("number", 6) << "  " << Right("value", 5) << "  " << Left("fill", 14) << "  name\n";
  for (const MoveEntry& m : moves) {
    out << "  " << Right(Number(m.number), 6) << "  " << Right(Number(m.value), 5) << "  "
        << Left(FillText(m.kept, m.strike), 14) << "  " << form.Shown(m.name) << '\n';
  }
  const auto& managers = host.Managers();
  out << "\nManagers (managers.dat, " << managers.size() << ")\n";
  out << "  " << Right("number", 6) << "  name\n";
  for (const ManagerEntry& m : managers) out << "  " << Right(Number(m.number), 6) << "  " << form.Shown(m.name) << '\n';
}

// Names must go through Utf8Text here: raw PC bytes above 127 are rarely valid UTF-8, and Scalar
// would throw on them when the tree is printed.
Json RosterJson(HostIndex& host) {
  Json wrestlers = Json::array();
  for (const WrestlerEntry& w : host.Wrestlers()) {
    Json j = {{"number", JsonNumber(w.number)},
              {"name", Utf8Text(w.name)},
              {"weight", JsonNumber(w.weight)},
              {"weightShown", Utf8Text(w.weightShown)}};
    if (w.decidingRecord != w.number) j["decidingRecord"] = JsonNumber(w.decidingRecord);
    wrestlers.push_back(j);
  }
  Json moves = Json::array();
  for (const MoveEntry& m : host.Moves()) {
    Json j = {{"number", JsonNumber(m.number)}, {"name", Utf8Text(m.name)}, {"value", JsonNumber(m.value)}};
    AddFill(j, m.kept, m.strike);
    moves.push_back(j);
  }
  Json managers = Json::array();
  for (const ManagerEntry& m : host.Managers()) {
    managers.push_back({{"number", JsonNumber(m.number)}, {"name", Utf8Text(m.name)}});
  }
  Json j;
  j["wrestlers"] = wrestlers;
  j["moves"] = moves;
  j["managers"] = managers;
  return j;
}

std::string PrettyJson(const Json& json) {
  std::string text;
  Pretty(text, json, 0, 0);
  return text + "\n";
}

}  // namespace pugnora::card
