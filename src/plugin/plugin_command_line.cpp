/*
 * Turns the arguments into a PluginCommandLine, and holds the help text and the choice of the
 * seed. The options are declared first, then the rules on which of them go together, and only then
 * are the arguments parsed, so a forbidden mix comes back as the text in error instead of reaching
 * a mode. The usage lines in the help state the same rules by hand, so a change to one needs the
 * same change in the other.
 */
#include "plugin/plugin_command_line.h"

#include <limits>

#include "os/time_of_day.h"

namespace pugnora {

// A replay brings its own seed and keys; an answer for the overtime offer
// is wanted only where no person answers.
PluginCommandLine ReadPluginCommandLine(const std::vector<std::string>& args) {
  PluginCommandLine c;
  CLI::App app{"", "pugnora"};
  SetUpCommandLine(app, c.flags);
  // The seed goes through a callback into an optional because 0 is a seed like any other and could
  // not also mean that none was given. The callback holds a reference to c, which is declared
  // before app and so outlives it.
  CLI::Option* seed = AddWholeNumber(app, "--seed", "S", 0, std::numeric_limits<std::uint64_t>::max(),
                                     [&c](std::uint64_t s) { c.seed = s; });
  // An empty path means that no replay was asked for; RunPlugin and WithoutTerminal both test for
  // that.
  CLI::Option* replay = AddText(app, "--replay", "FILE", "a file", c.replayPath);
  // Without the override a flag takes no value, so --transcript=false is an error rather than a
  // way to switch it off.
  CLI::Option* transcript = app.add_flag("--transcript", c.transcript)->disable_flag_override();
  CLI::Option* overtime = AddOvertimeAnswer(app, c.acceptOvertime);
  // The folder is read into a local string first, because an empty folder is a valid answer, the
  // current one, and must stay distinct from an option that was not given.
  std::string bridgeFolder;
  CLI::Option* bridge = app.add_option("--bridge", bridgeFolder)->type_name("[FOLDER]")->expected(0, 1);
  CLI::Option* dosScreen = app.add_flag("--dos-screen", c.dosScreen)->disable_flag_override();
  // One-way: --dos-screen asks for --bridge, but --bridge works without it.
  dosScreen->needs(bridge);
  CLI::Option* page = AddText(app, "--html", "PAGE", "a file, or - for standard output", c.pagePath);
  std::string historyFolder;
  CLI::Option* history = app.add_option("--history", historyFolder)->type_name("[FOLDER]")->expected(0, 1);
  // An exclusion works in both directions, so naming the others here is enough to keep --history
  // alone among the modes. A new option that makes no sense with the list has to be added here as
  // well.
  for (CLI::Option* other : {seed, replay, transcript, overtime, bridge, dosScreen, page}) history->excludes(other);
  seed->excludes(replay);
  // Together with the next rule this leaves the answer to bouts fought without a terminal:
  // --replay FILE --transcript --overtime accept has its transcript but is still refused for the
  // replay.
  overtime->needs(transcript);
  overtime->excludes(replay);
  // This also keeps --html away from the bridge, since a page needs the replay that is refused
  // here.
  bridge->excludes(replay);
  page->needs(replay);
  // Both would claim the same run of a replay: WithoutTerminal writes either the page or the
  // transcript.
  page->excludes(transcript);
  // The rules above must be in place by now, as they are checked during the parse. RunPlugin looks
  // at error before any other field, so what a failed parse leaves in the rest is not acted on.
  c.error = ParseArguments(app, args, c.flags.help);
  // An option given without its folder still counts as given: --bridge alone sets bridgeFolder to
  // an empty string, which ServeBridge takes as the current folder, while no --bridge leaves it
  // unset and RunPlugin goes on to the next mode.
  if (bridge->count() > 0) c.bridgeFolder = bridgeFolder;
  if (history->count() > 0) c.historyFolder = historyFolder;
  return c;
}

// Without --seed each call reads the clock anew and may give another number, so a caller that
// needs the seed twice must keep the first result, as FightForHost does. With --seed 5 every call
// gives 5, and so each bout a bridge serves starts from the same seed.
std::uint64_t BoutSeed(const PluginCommandLine& c) { return c.seed.value_or(SeedFromTimeOfDay()); }

std::string PluginHelpText() {
  // A raw string is printed just as it stands, so its line breaks and indents are part of the
  // help, and a closing parenthesis followed directly by a double quote would end it early. The
  // defaults and limits named in it, such as the seed's highest value, are plain words here and do
  // not follow the code when it changes.
  return R"(Usage: pugnora [--seed S]
       pugnora --transcript [--seed S] [--overtime accept|decline]
       pugnora --replay FILE [--transcript | --html PAGE]
       pugnora --bridge [FOLDER] [--dos-screen] [--seed S] [--transcript [--overtime accept|decline]]
       pugnora --history [FOLDER]
       pugnora -h | --help | --version

Fights one boxing-style bout for ZEB, the wrestling-promotion simulator,
told round by round on an 80x25 colour text screen.

ZEB writes the match card into the plugin's folder and starts pugnora there
without arguments. pugnora reads card.cnf from the folder it runs in and
ZEB's files from ../data/ (plgcvrs.dat, wrestlrs.dat, wrestlrs.idx,
moves.dat, moves.idx, managers.dat, managers.idx, zeb.inf). It writes
plugin.res, plugin.win and plugin.inj into the folder it runs in, and
plugin.fin when asked to, for ZEB to read back; and for people the bout's
replay, pugnora.replay, and its transcript, pugnora.txt, which the next
bout replaces, and copies of both that stay in history/ (see --history).

Keys:
  any key    goes on at a wait
  f          fast mode for the rest of the bout: no pauses, no page waits;
             at the announcement of a knockout or stoppage or at the
             closing wait it saves the screen as plugin.fin
  c          at a knockout announcement (a count of ten): overrules the
             knockout
  o          at the closing wait: takes the overtime round a draw offers
  o, Enter   in the version box: closes it and ends the program
  q, Escape  at the notice of a terminal smaller than 80x24: ends the
             program as Ctrl+C does
With more than 25 rows, the row under the screen says at each wait what
the bout waits for and which keys it takes there.

Options:
  --seed S     seeds the bout's draws with S, a whole number from 0 to
               18446744073709551615 (without it, from the clock): the same
               card, files, seed and keys fight the same bout
  --transcript without a terminal: the same bout, files and keys, with no
               pauses and every wait answered by someone who lets each
               knockout stand; the transcript goes to standard output
  --overtime accept|decline
               with --transcript: the answer to a draw's offer of an
               overtime round (default decline)
  --replay FILE
               shows the bout of a replay again as it was fought, from any
               folder, reading and writing nothing; with --transcript it
               prints the bout's transcript instead
  --html PAGE  with --replay: writes the bout as one web page that plays it
               in any browser, as the terminal shows it, to PAGE (- for
               standard output), reading and writing nothing else;
               PAGE#wait=N opens at the Nth wait, PAGE#end at the end
  --bridge [FOLDER]
               for ZEB in DOSBox, whose plugin folder FOLDER (default the
               current one) holds pugnora.com under the name ZEB starts:
               waits for ZEB to ask for a bout, fights it in FOLDER as a run
               started there would, then waits for the next; q quits while
               it waits; with --transcript the bouts are fought without a
               terminal, their transcripts on standard output
  --dos-screen with --bridge: each bout is shown on pugnora.com's screen in
               ZEB's window and paced by the keys typed there, its pauses
               kept; this terminal shows what the bout waits for; with
               --transcript every wait is answered as --transcript does
  --history [FOLDER]
               lists the bouts kept in history/ of the plugin folder FOLDER
               (default the current one), newest first, one a line: when it
               was kept, its fighters, its result and its replay, which
               --replay shows again
  -h, --help   print this help and exit
  --version    print the version and exit

Watching a replay, the bout keeps its pauses and takes the keys it took
then; at each wait any key goes on, f runs the rest without pauses or waits
up to the last one, q or Escape leaves. A replay plays only in the version
of pugnora that wrote it.

Every bout fought to its end is kept in history/ of the plugin folder as
history/YYYYMMDD-HHMMSS-FIGHTER-vs-FIGHTER.replay and .txt, named by the
local time and the fighters in plain ASCII. The environment variable
PUGNORA_HISTORY sets how many bouts the history keeps (default 200; 0
keeps none): past it the oldest pairs are removed, and a line on standard
error says so, as it says why a bout could not be kept. Keeping a bout
never fails it, and comes after every result file.

Exit status: 0 after a bout, 1 when ZEB's files are wrong, another run
holds the folder, or a result file, the transcript or the page cannot be
written (after the version box, with the cause on standard error; without
a terminal there is no box), 2 for a bad command line, a damaged replay or
one of another version, or without a terminal where one is needed (or with
one of a type the terminal database does not know, or that cannot place the
cursor).
)";
}

}  // namespace pugnora
