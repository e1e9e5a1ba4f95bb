/*
 * Runs the commands show, make and roster on a given argument list and streams, and returns the
 * exit status. RunCardTool parses the arguments into one Options, settles help, usage errors and
 * version first, and then calls Show, Roster or Make. Each of these sets up its own CardPlatform
 * and finishes its whole result in memory before writing it, so a refused card or host file leaves
 * no partial output. Such faults arrive as ProgramEnd, the plugin's refusal, or CardError, the
 * tool's own, and Output::Error turns them into a message and a status.
 */
#include "card_tool.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include "card_json.h"
#include "card_lines.h"
#include "card_output.h"
#include "card_platform.h"
#include "card_reading.h"
#include "cli/command_line.h"
#include "host_index.h"
#include "making.h"
#include "os/file_platform.h"
#include "os/host_folders.h"
#include "os/read_whole_file.h"
#include "util/shown_text.h"

namespace pugnora::card {

namespace {

constexpr const char* kProgram = "pugnora-card: ";

// The help texts are printed as they stand, so the options, defaults and exit statuses they name
// must be changed here together with the code.
const char* const kHelp = R"(Usage: pugnora-card show [--card PATH] [--data DIR] [--json]
       pugnora-card make FILE.json [--data DIR] [-o PATH]
       pugnora-card roster [--data DIR] [--json]
       pugnora-card --version

Reads, writes and stages the plugin's match cards without the host, with
the plugin's own readers.

  show     prints what a card holds, as the plugin reads it
  make     writes a card from a JSON description of the bout
  roster   lists the host's wrestlers, moves and managers

--card PATH is the match card (default ./card.cnf), --data DIR the host's
data folder (default ../data). "pugnora-card COMMAND --help" tells more.

Exit status: 0 when all is well; 1 when the plugin refuses the card or the
host's files (show, roster), or standard output cannot be written; 2 for a
bad command line and for every fault that keeps make from writing its card.
)";

// The promise of the same card byte for byte rests on ShownJson, which adds the lines that the
// fields alone would not reproduce.
const char* const kShowHelp = R"(Usage: pugnora-card show [--card PATH] [--data DIR] [--json]

Prints what the card holds as the plugin reads it: for each fighter the
name, nickname, hometown, height, build, weight (from the roster when the
name is in it), gender, endurance and toughness with the start health they
give, the style bits with their bonuses and strike share, the cornerperson
and the repertoire slot by slot with what the fill does with each move;
then the referee, the match settings and the settings line as written.

  --card PATH   the match card (default ./card.cnf)
  --data DIR    the host's data folder (default ../data)
  --json        one JSON object instead: the card's fields, what the plugin
                derives from them ("derived") and, under "lines", every
                card line the fields do not give as written, so that
                "pugnora-card make" gives back the same card byte for byte
  -h, --help    print this help and exit

A card or host file that the plugin refuses ends show with the plugin's
cause and status 1.
)";

const char* const kMakeHelp = R"(Usage: pugnora-card make FILE.json [--data DIR] [-o PATH]

Writes the card that FILE.json describes (- reads standard input), in the
host's layout: 221 lines ended by CR LF. The JSON is the one show --json
prints; every key may be left out:

  "fighters": two objects with "name", "nickname", "hometown", "height",
      "build" (texts), "weight" (pounds, or a weight class below 10),
      "gender" (0 or 1), "endurance" (below 2000), "toughness" (below 500),
      "style" (bits), "manager" (number or name, 0 for none), "moves"
      (up to 50 move numbers or names; 0 ends the list) and "unlisted"
      (true: the name may be one in no roster record);
  "referee": a text;
  "settings": "minutes", "rounds", "knockdownLimit" (0: none),
      "savedByBell" (true or false) and "rest" (after the fourth "@@");
  "lines": card lines written as given, by line number.

Moves and managers given by name are looked up in the host's moves.dat and
managers.dat, and a fighter's name in wrestlrs.dat, exactly as written; a
name that is not there is refused with the nearest ones, unless the fighter
is "unlisted". Left out, a text is empty, a number 0, a line the plugin does
not read empty (0 where it must hold a number), and the settings are the
plugin's own: 3 rounds of 1 minute, knockdown limit 3, no saving by the
bell; the plugin's own checks judge the settings given. The card made is read back by the plugin's own
readers before it is written and must give back every field.

  --data DIR      the host's data folder (default ../data)
  -o, --output PATH
                  the card to write (default ./card.cnf; - for standard
                  output); never the JSON file itself. It is written whole:
                  into a new file beside it, then renamed over it.
  -h, --help      print this help and exit

Any fault is one line on standard error naming the key or the card line,
status 2, and nothing is written.
)";

const char* const kRosterHelp = R"(Usage: pugnora-card roster [--data DIR] [--json]

Lists the host's wrestlers (number, weight as the tale of the tape shows
it, name), moves (number, value as the plugin loads it, whether the fill
keeps the move as a strike or a takedown or replaces it, name) and managers
(number, name), numbered as the host's indexes number them.

  --data DIR    the host's data folder (default ../data)
  --json        one JSON object: "wrestlers", "moves" and "managers"
  -h, --help    print this help and exit

Host files that the plugin refuses end roster with the plugin's cause and
status 1.
)";

// One object serves all three commands, which works because at most one command is accepted per
// run. What the command line leaves out keeps the value set here or in HostFolders.
struct Options {
  HostFolders folders;
  std::string jsonFile;
  std::string output = "./card.cnf";
  bool json = false;
  StandardFlags flags;
};

// Where the tool's texts go. An error line can quote the host's files or the
// JSON (a name, a card line, a cause of the plugin's), so it is shown the
// safe way for the terminal.
struct Output {
  std::ostream& out;
  std::ostream& err;
  bool utf8 = true;

  // Returns the status so that a caller can report and leave in one statement. Show and Roster
  // pass kExitRefused for the plugin's refusals; Make keeps the default even for those, since for
  // it every fault means that no card was written.
  int Error(const std::string& what, int status = kExitError) const {
    err << kProgram << ShownText(what, utf8) << '\n';
    return status;
  }
};

// `card` is true only for show, the one command that reads a card file; the others name just the
// data folder.
std::string FoldersText(const HostFolders& f, bool card) {
  return card ? " (card " + f.cardPath + ", data " + f.dataDir + DataFolderHint(f) + ")" : " (data " + f.dataDir + ")";
}

// The JSON names moves and managers as the host's files do: those records
// are read only for it.
std::string ShownJson(const CardReading& reading, CardPlatform& platform) {
  // Called after ReadCard has succeeded on the same platform, so the card is present. GivenLines
  // needs the very bytes that `reading` came from, as it compares each line with the one the
  // fields would give.
  const std::map<int, std::string> lines = GivenLines(reading.content, SplitLines(platform, *platform.Card()));
  HostIndex host(platform);
  return PrettyJson(CardJson(reading, lines, host));
}

// A card file that cannot be read is not reported here: the empty FileRead goes to the platform as
// it is, and the reading meets it as the plugin would.
int Show(const Options& o, const Output& io) {
  CardPlatform platform(o.folders.dataDir);
  platform.SetCard(ReadCardFile(o.folders));
  std::ostringstream text;
  try {
    const CardReading reading = ReadCard(platform);
    if (o.json) {
      text << ShownJson(reading, platform);
    } else {
      WriteCardText(text, reading, o.folders, io.utf8);
    }
  } catch (const ProgramEnd& end) {
    return io.Error(end.cause + FoldersText(o.folders, true), kExitRefused);
  }
  io.out << text.str();
  return kExitOk;
}

// No card is set on this platform, as the lists come from the data folder alone. The text is
// collected first because a later list can still be refused after an earlier one is done.
int Roster(const Options& o, const Output& io) {
  CardPlatform platform(o.folders.dataDir);
  HostIndex host(platform);
  std::ostringstream text;
  try {
    if (o.json) {
      text << PrettyJson(RosterJson(host));
    } else {
      WriteRosterText(text, host, io.utf8);
    }
  } catch (const ProgramEnd& end) {
    return io.Error(end.cause + FoldersText(o.folders, false), kExitRefused);
  }
  io.out << text.str();
  return kExitOk;
}

// Standard input held to the bound a file of JSON is, so that an endless
// stream cannot fill the memory.
bool ReadBounded(std::istream& in, std::string& text) {
  char chunk[1 << 16];
  // The last read usually comes up short and fails, yet its bytes count, hence the test of gcount.
  // An input of 70000 bytes arrives as 65536 and 4464, and the next read, with none, ends the
  // loop.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    const auto got = static_cast<std::size_t>(in.gcount());
    // Tested before appending, so `text` never grows past the bound; input of exactly that size is
    // accepted.
    if (text.size() + got > kCardJsonBound.bytes) return false;
    text.append(chunk, got);
  }
  return true;
}

// Compares the files and not the spelling of the paths, so "a.json", "./a.json" and a link to it
// all match. When the comparison fails, as for a card that does not exist yet, the answer is false
// and the writing may go on.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec);
}

int Make(const Options& o, std::istream& in, const Output& io) {
  const bool fromInput = o.jsonFile == "-";
  const std::string source = fromInput ? "standard input" : o.jsonFile;
  // Standard input and output have no path to compare, so "-" on either side skips the test. It
  // stands before any reading because WriteWhole would replace the user's description with the
  // card.
  if (!fromInput && o.output != "-" && SameFile(o.jsonFile, o.output)) {
    return io.Error("-o " + o.output + " is the JSON file itself; the card is never written over it");
  }
  std::string text;
  if (fromInput) {
    if (!ReadBounded(in, text)) return io.Error(source + ": " + TooLarge(kCardJsonBound));
  } else {
    FileRead file = ReadWholeFile(o.jsonFile, kCardJsonBound);
    if (!file) return io.Error("cannot read " + file.cause);
    text = std::move(*file);
  }
  std::string bytes;
  try {
    const Json json = ParseCardJson(text, source);
    // The host's files are read once, for the names in the JSON and for
    // the reading of the card made; a host the plugin refuses is named as
    // such before any field is looked at.
    CardPlatform platform(o.folders.dataDir);
    HostIndex host(platform);
    // Called for the reading it forces; the counts themselves are not used here.
    host.Counts();
    // The request is resolved first, turning names into the host's numbers, and the same platform
    // then serves the reading back of the card, so both steps see the same host files.
    bytes = MakeCard(RequestFromJson(json, host), platform, host);
  } catch (const CardError& e) {
    const std::string what = e.what();
    // Some messages already begin with the source and others only with a key, so it is added where
    // it is missing: for bout.json, "settings: ..." becomes "bout.json: settings: ...".
    return io.Error(what.rfind(source, 0) == 0 ? what : source + ": " + what);
  } catch (const ProgramEnd& end) {
    return io.Error(end.cause + FoldersText(o.folders, false));
  }
  if (o.output == "-") {
    io.out << bytes;
    return kExitOk;
  }
  try {
    // Reached only with the complete card in `bytes`, so an earlier fault leaves an existing card
    // at this path untouched.
    WriteWhole(o.output, bytes);
  } catch (const CardError& e) {
    return io.Error(e.what());
  }
  return kExitOk;
}

// Each command prints its own help text; CLI11's would list options only.
CLI::App* AddCommand(CLI::App& app, const std::string& name, Options& o) {
  CLI::App* command = app.add_subcommand(name);
  // Called without a name this removes CLI11's own help flag, which would otherwise clash with the
  // -h and --help added below.
  command->set_help_flag();
  command->allow_extras();  // for ParseArguments to name
  // Each command sets the same flag as the main program, so RunCardTool tests one place. Disabling
  // the override refuses a value on the flag, as in "--help=false".
  command->add_flag("-h,--help", o.flags.help)->disable_flag_override();
  return command;
}

void AddData(CLI::App& command, Options& o) { command.add_option("--data", o.folders.dataDir)->type_name("DIR"); }

}  // namespace

int RunCardTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                bool utf8) {
  Options o;
  const Output io{out, err, utf8};
  CLI::App app{"", "pugnora-card"};
  SetUpCommandLine(app, o.flags);
  // No command at all is let through here, because --help and --version are valid alone; its
  // absence is reported further down.
  app.require_subcommand(0, 1);

  CLI::App* show = AddCommand(app, "show", o);
  show->add_option("--card", o.folders.cardPath)->type_name("PATH");
  AddData(*show, o);
  show->add_flag("--json", o.json)->disable_flag_override();

  CLI::App* make = AddCommand(app, "make", o);
  make->add_option("FILE", o.jsonFile)->type_name("FILE.json")->required();
  make->add_option("-o,--output", o.output)->type_name("PATH");
  AddData(*make, o);

  CLI::App* roster = AddCommand(app, "roster", o);
  AddData(*roster, o);
  roster->add_flag("--json", o.json)->disable_flag_override();

  const std::string error = ParseArguments(app, args, o.flags.help);
  // Stays null when no command was recognised, which selects the general help below and otherwise
  // ends in the error asking for a command.
  const CLI::App* command = show->parsed() ? show : make->parsed() ? make : roster->parsed() ? roster : nullptr;
  // Help is answered before the parse error is looked at, so "make --help" prints its text even
  // though the required FILE is missing.
  if (o.flags.help) {
    out << (command == show ? kShowHelp : command == make ? kMakeHelp : command == roster ? kRosterHelp : kHelp);
    return kExitOk;
  }
  if (!error.empty()) return io.Error(error + " (see --help)");
  if (o.flags.version && command == nullptr) {
    out << VersionLine("pugnora-card") << '\n';
    return kExitOk;
  }
  if (command == nullptr) return io.Error("a command is needed: show, make or roster (see --help)");
  // An empty path can be given as an empty argument and parses without error, so it is refused
  // here, before any file is opened. For commands without --card the default path passes this
  // test.
  if (o.folders.cardPath.empty()) return io.Error("--card needs a path (see --help)");
  if (o.folders.dataDir.empty()) return io.Error("--data needs a folder (see --help)");
  if (command == show) return Show(o, io);
  if (command == roster) return Roster(o, io);
  // Only make is left at this point, so the other commands never have their unused output path
  // judged.
  if (o.output.empty()) return io.Error("-o needs a path (see --help)");
  return Make(o, in, io);
}

}  // namespace pugnora::card
