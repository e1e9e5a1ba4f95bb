#pragma once
// A small match card and host data set, written into a TestPlatform's
// in-memory files. Every field has a plain default; a test changes only what
// it is about.
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "test_platform.h"

namespace pugnora::testing {

// Lines joined with CR LF, each one ended.
inline std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The lines of `text`, each ended by CR LF: CrLfLines read back.
inline std::vector<std::string> CrLfLinesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// One fighter's block of the card, as the lines are stored.
struct CardFighter {
  std::string name = "Alpha";
  std::vector<std::string> moves = {"1", "2", "0"};  // slots from 1; missing slots read "0"
  std::string endurance = "0";
  std::string manager = "0";
  std::string toughness = "0";
  std::string weight = "250";
  std::string nickname = "The First";
  std::string gender = "0";
  std::string hometown = "Northtown";
  std::string height = "6'1\"";
  std::string build = "Lean";
  std::string style = "0";
};

struct Card {
  CardFighter f1;
  CardFighter f2 = [] {
    CardFighter f;
    f.name = "Bravo";
    f.moves = {"3", "0"};
    f.nickname = "The Second";
    f.hometown = "Southtown";
    f.build = "Stocky";
    return f;
  }();
  std::string referee = "Ref Reilly";
  std::string settings = "1@@3@@3@@n@@";
};

inline void AddBlock(std::vector<std::string>& lines, const CardFighter& f) {
  auto add = [&lines](const std::string& s, int n = 1) { lines.insert(lines.end(), static_cast<std::size_t>(n), s); };
  add(f.name);
  add("unused text");
  for (std::size_t slot = 0; slot < 50; ++slot) add(slot < f.moves.size() ? f.moves[slot] : "0");
  add("unused text", 4);
  add(f.endurance);
  add("7");
  add("unused text");
  add(f.manager);
  add("7", 3);
  add(f.toughness);
  add("unused text");
  add(f.weight);
  add("7", 7);
  add("unused text", 5);
  add(f.nickname);
  add(f.gender);
  add(f.hometown);
  add(f.height);
  add(f.build);
  add("unused text");
  add("7", 5);
  add("unused text");
  add(f.style);
}

// The card's 221 lines.
inline std::vector<std::string> CardLines(const Card& card) {
  std::vector<std::string> lines = {"1"};
  AddBlock(lines, card.f1);
  AddBlock(lines, card.f2);
  lines.push_back(card.referee);
  lines.insert(lines.end(), {"0", "0"});
  for (int n = 187; n <= 220; ++n) lines.push_back("card line " + std::to_string(n));
  lines.push_back(card.settings);
  return lines;
}

struct Wrestler {
  std::string name;
  std::string weight;  // line 67 of the record
};
struct Move {
  std::string name;
  std::string value;
};

// The host's files. Each data file starts with a line before its first
// record, so that no record begins at byte 0.
struct HostData {
  std::string version = "2";
  std::vector<Wrestler> wrestlers = {{"Alpha", "231"}, {"Charlie", "199"}};
  std::vector<Move> moves = {{"a stiff jab", "20"}, {"a flying clothesline", "30"}, {"a body punch", "1040"}};
  std::vector<std::string> managers = {"Mick Manager", "Sally Second"};
};

// A data file of records, one after another, and its index of their byte
// offsets, one number a line.
inline std::pair<std::string, std::string> DataAndIndex(const std::string& head,
                                                        const std::vector<std::vector<std::string>>& records) {
  std::string data = head + "\r\n";
  std::vector<std::string> offsets;
  for (const auto& record : records) {
    offsets.push_back(std::to_string(data.size()));
    data += CrLfLines(record);
  }
  return {data, CrLfLines(offsets)};
}

inline std::vector<std::string> WrestlerRecord(const Wrestler& w) {
  std::vector<std::string> lines = {w.name};
  for (int n = 2; n <= 66; ++n) lines.push_back("host data " + std::to_string(n));
  lines.push_back(w.weight);
  lines.push_back("host data 68");
  return lines;
}

inline void InstallHostData(TestPlatform& p, const HostData& d) {
  p.dataFiles["plgcvrs.dat"] = CrLfLines({d.version});
  std::vector<std::vector<std::string>> records;
  for (const Wrestler& w : d.wrestlers) records.push_back(WrestlerRecord(w));
  std::tie(p.dataFiles["wrestlrs.dat"], p.dataFiles["wrestlrs.idx"]) =
      DataAndIndex(std::to_string(d.wrestlers.size()), records);
  records.clear();
  for (const Move& m : d.moves) records.push_back({m.name, m.value, "move data"});
  std::tie(p.dataFiles["moves.dat"], p.dataFiles["moves.idx"]) = DataAndIndex("moves", records);
  records.clear();
  for (const std::string& m : d.managers) records.push_back({m, "manager data"});
  std::tie(p.dataFiles["managers.dat"], p.dataFiles["managers.idx"]) = DataAndIndex("managers", records);
  p.dataFiles["zeb.inf"] =
      CrLfLines({"7", std::to_string(d.moves.size()), std::to_string(d.managers.size()), "host info"});
}

// A card on which both fighters have only move 1 in every slot, a takedown
// in TakedownOnlyData: no cut, knockdown or stoppage can end their bout, only
// the clock running out of the last round.
inline Card TakedownOnlyCard(const std::string& settings) {
  Card card;
  card.f1.moves.assign(50, "1");
  card.f2.moves.assign(50, "1");
  card.settings = settings;
  return card;
}
inline HostData TakedownOnlyData() {
  HostData data;
  data.moves = {{"a single-leg takedown", "10"}};
  return data;
}

inline void InstallCard(TestPlatform& p, const Card& card) { p.pluginFiles["card.cnf"] = CrLfLines(CardLines(card)); }

inline void InstallMatch(TestPlatform& p, const Card& card = {}, const HostData& data = {}) {
  InstallHostData(p, data);
  InstallCard(p, card);
}

}  // namespace pugnora::testing
