// Writes a small host installation for trying the plugin: a plugin folder
// with a match card and the sibling data folder with the host's roster,
// moves, managers and their byte-offset indexes. The indexes are computed
// from the data files as they are written, so they always match.
//
//   pugnora-sample-data DIR          writes DIR/plugin/ and DIR/data/
//   pugnora-sample-data --check DIR  exits 1 if the files there differ
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Files = std::map<std::string, std::string>;  // path under DIR -> bytes

std::string CrLf(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// A data file that begins with its record count, then the records, and its
// index of the records' byte offsets, one a line.
void AddRecords(Files& files, const std::string& name, const std::vector<Lines>& records) {
  std::string data = CrLf({std::to_string(records.size())});
  Lines offsets;
  for (const Lines& record : records) {
    offsets.push_back(std::to_string(data.size()));
    data += CrLf(record);
  }
  files["data/" + name + ".dat"] = data;
  files["data/" + name + ".idx"] = CrLf(offsets);
}

struct Wrestler {
  std::string name;
  std::string weight;  // pounds, or a weight class 1 to 8
  std::string hometown;
};

const std::vector<Wrestler> kRoster = {
    {"Dusty Kovac", "238", "Gary, Indiana"},
    {"Marco Reyes", "4", "El Paso, Texas"},
    {"Hank Brody", "265", "Duluth, Minnesota"},
    {"Tiger Sato", "205", "Osaka, Japan"},
    {"Big Lou Marino", "7", "Brooklyn, New York"},
    {"Rhonda Steele", "160", "Tulsa, Oklahoma"},
    {"The Masked Baron", "250", "Parts Unknown"},
    {"Jimmy Vance", "215", "Mobile, Alabama"},
    {"Samson Okoro", "290", "Lagos, Nigeria"},
    {"Cal Whitfield", "228", "Cheyenne, Wyoming"},
    {"Lena Voss", "155", "Hamburg, Germany"},
    {"Bull Garrity", "310", "Butte, Montana"},
};

// Line 1 the name, line 67 the weight; the rest stands for the host's own
// data about the wrestler (ratings, contract, history).
Lines WrestlerRecord(const Wrestler& w, std::size_t number) {
  Lines record = {w.name, w.hometown};
  for (std::size_t line = 3; line <= 66; ++line) record.push_back(std::to_string((number * 37 + line * 11) % 100));
  record.push_back(w.weight);
  for (const char* more : {"0", "0", "Active"}) record.emplace_back(more);
  return record;
}

struct Move {
  std::string name;
  int value;  // above 1024 the host marks a finisher; the plugin takes off 1024
};

// Every kind the match card reader tells apart: names with "punch", "jab",
// "takedown" or "spear" are kept; strike words alone ("hook", "uppercut",
// "roundhouse"), capitalised "Jab" or "Spear" and plain wrestling moves are
// replaced by generic strikes and takedowns.
const std::vector<Move> kMoves = {
    {"a stiff jab", 12},                  // 1
    {"a body punch", 1040},               // 2
    {"a straight punch", 18},             // 3
    {"a double jab", 14},                 // 4
    {"a haymaker punch", 1024},           // 5
    {"a spinning back punch", 22},        // 6
    {"a flicking jab", 10},               // 7
    {"a rabbit punch", 16},               // 8
    {"a fireman's carry takedown", 20},   // 9
    {"an ankle-pick takedown", 15},       // 10
    {"a belly-to-belly takedown", 1049},  // 11
    {"a running spear", 1060},            // 12
    {"a spear tackle", 25},               // 13
    {"a hook kick", 1030},                // 14
    {"a leaping uppercut", 20},           // 15
    {"a roundhouse kick", 24},            // 16
    {"a short hook", 14},                 // 17
    {"Jab Flurry", 16},                   // 18
    {"Spear of the Plains", 30},          // 19
    {"a suplex", 20},                     // 20
    {"a DDT", 25},                        // 21
    {"a piledriver", 1054},               // 22
    {"a clothesline", 15},                // 23
    {"a dropkick", 18},                   // 24
    {"a powerbomb", 30},                  // 25
    {"an armbar", 12},                    // 26
    {"a headlock", 8},                    // 27
    {"a body slam", 14},                  // 28
    {"a hip toss", 10},                   // 29
    {"a sleeper hold", 12},               // 30
    {"a bulldog", 18},                    // 31
    {"an elbow drop", 16},                // 32
    {"a leg drop", 16},                   // 33
    {"a moonsault", 1052},                // 34
    {"a backbreaker", 20},                // 35
    {"a shoulder block", 10},             // 36
    {"a knee lift", 14},                  // 37
    {"a Boston crab", 22},                // 38
    {"a German suplex", 26},              // 39
    {"a figure-four leglock", 1048},      // 40
};

const Lines kManagers = {"Sal Benedetto", "Vera Quill", "Colonel Haskins", "Mister Grant"};

struct CardFighter {
  int roster;  // index into kRoster
  Lines moves;
  std::string endurance, manager, toughness, cardWeight, nickname, height, build, style;
};

// Fighter 1 is a puncher with a manager; fighter 2 a grappler without one.
const CardFighter kFighter1 = {
    0, {"1", "2", "3", "5", "14", "15", "17", "18", "21", "23", "9", "0"},
    "300", "2", "60", "3", "The Gary Gunner", "6'1\"", "Muscular", "4"};
const CardFighter kFighter2 = {
    1, {"4", "7", "8", "10", "11", "12", "13", "19", "20", "22", "25", "39", "0"},
    "400", "0", "50", "4", "El Toro", "6'3\"", "Stocky", "32"};

// One fighter's 91 lines. Every line read as a number holds one, including
// those the plugin does not use.
Lines FighterBlock(const CardFighter& f) {
  const Wrestler& w = kRoster[static_cast<std::size_t>(f.roster)];
  Lines block = {w.name, "Heavyweight"};
  for (std::size_t slot = 0; slot < 50; ++slot) block.push_back(slot < f.moves.size() ? f.moves[slot] : "0");
  block.insert(block.end(), {"Face", "Singles", "None", "None"});  // 53-56
  block.push_back(f.endurance);                                     // 57
  block.push_back("75");                                            // 58
  block.push_back("Main event");                                    // 59
  block.push_back(f.manager);                                       // 60
  block.insert(block.end(), {"60", "55", "70"});                    // 61-63
  block.push_back(f.toughness);                                     // 64
  block.push_back("Healthy");                                       // 65
  block.push_back(f.cardWeight);                                    // 66
  block.insert(block.end(), {"0", "0", "1", "0", "0", "50", "50"}); // 67-73
  block.insert(block.end(), {"", "", "", "", ""});                  // 74-78
  block.push_back(f.nickname);                                      // 79
  block.push_back("0");                                             // 80 gender
  block.push_back(w.hometown);                                      // 81
  block.push_back(f.height);                                        // 82
  block.push_back(f.build);                                         // 83
  block.push_back("Entrance music 3");                              // 84
  block.insert(block.end(), {"0", "0", "0", "0", "0"});             // 85-89
  block.push_back("");                                              // 90
  block.push_back(f.style);                                         // 91
  return block;
}

// The card the host writes for one bout: 1-minute rounds, 3 rounds, a
// knockdown limit of 3, no saving by the bell.
Lines MatchCard() {
  Lines card = {"1"};
  for (const CardFighter* f : {&kFighter1, &kFighter2}) {
    const Lines block = FighterBlock(*f);
    card.insert(card.end(), block.begin(), block.end());
  }
  card.push_back("Otis Crandall");  // 184: the referee
  card.insert(card.end(), {"0", "0"});
  for (int line = 187; line <= 220; ++line) card.push_back("Arena note " + std::to_string(line - 186));
  card.push_back("1@@3@@3@@n@@");
  return card;
}

Files SampleFiles() {
  Files files;
  files["plugin/card.cnf"] = CrLf(MatchCard());
  files["data/plgcvrs.dat"] = CrLf({"2"});
  std::vector<Lines> records;
  for (std::size_t j = 0; j < kRoster.size(); ++j) records.push_back(WrestlerRecord(kRoster[j], j + 1));
  AddRecords(files, "wrestlrs", records);
  records.clear();
  for (const Move& m : kMoves) records.push_back({m.name, std::to_string(m.value), "0"});
  AddRecords(files, "moves", records);
  records.clear();
  for (const std::string& m : kManagers) records.push_back({m, "50", "0"});
  AddRecords(files, "managers", records);
  files["data/zeb.inf"] = CrLf({"7", std::to_string(kMoves.size()), std::to_string(kManagers.size()),
                                "Sample Wrestling Federation"});
  return files;
}

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Check(const std::filesystem::path& dir) {
  int differing = 0;
  for (const auto& [name, bytes] : SampleFiles()) {
    if (Slurp(dir / name) != bytes) {
      std::cerr << (dir / name).string() << " differs from what pugnora-sample-data writes\n";
      ++differing;
    }
  }
  return differing == 0 ? 0 : 1;
}

int Write(const std::filesystem::path& dir) {
  for (const auto& [name, bytes] : SampleFiles()) {
    const std::filesystem::path path = dir / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) {
      std::cerr << path.string() << ": cannot be written\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1) return Write(args[0]);
  if (args.size() == 2 && args[0] == "--check") return Check(args[1]);
  std::cerr << "usage: pugnora-sample-data [--check] DIR\n";
  return 2;
}
