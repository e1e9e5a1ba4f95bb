/*
 * Bouts are turned into replay text with ReplayText, read back with ReadReplay and loaded again
 * with RebuildLoadedMatch, and what comes out is compared with what went in. Floats are compared
 * by their bits and texts byte for byte. The tests of damage start from the good lines of
 * ReplayLines, change one place and, where the checksum must not be the reason for the refusal,
 * seal the lines again with Rechecked. A fault in the text comes back from ReadReplay as a line
 * number and a reason. Settings that parse but are out of range pass that step and end the program
 * in RebuildLoadedMatch, so a replay has to be read without fault before it is rebuilt.
 */
#include "replay/replay_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "match/match_flow.h"
#include "replay_fixture.h"
#include "util/version.h"

namespace pugnora {
namespace {

using testing::Card;
using testing::HostData;
using testing::Rechecked;
using testing::ReplayLines;
using testing::TestPlatform;

// With == a NaN would differ from itself and -0 would equal 0; comparing the bits avoids both.
std::uint32_t Bits(float v) { return std::bit_cast<std::uint32_t>(v); }

// Every field of the loaded match bit for bit, and every other field of
// the bout at its value after loading. The host's roster indexes are left
// out: the fight never reads them, and a replay carries none.
void ExpectSameLoadedBout(const Bout& a, const Bout& b) {
  // The message carries both values, since a bare bit pattern would tell a reader little. Two
  // values that print alike can still differ in their last bits.
  auto same = [](float x, float y, const std::string& what) {
    EXPECT_EQ(Bits(x), Bits(y)) << what << ": " << x << " and " << y;
  };
  same(a.roundMinutes, b.roundMinutes, "roundMinutes");
  same(a.roundCount, b.roundCount, "roundCount");
  same(a.knockdownLimit, b.knockdownLimit, "knockdownLimit");
  same(a.knockdownLimitOn, b.knockdownLimitOn, "knockdownLimitOn");
  same(a.savedByBell, b.savedByBell, "savedByBell");
  same(a.round, b.round, "round");
  same(a.roundLength, b.roundLength, "roundLength");
  same(a.clock, b.clock, "clock");
  same(a.attacker, b.attacker, "attacker");
  same(a.ringPosition, b.ringPosition, "ringPosition");
  same(a.exchangesSinceMove, b.exchangesSinceMove, "exchangesSinceMove");
  same(a.count, b.count, "count");
  same(a.bellDuringCount, b.bellDuringCount, "bellDuringCount");
  same(a.finishKind, b.finishKind, "finishKind");
  same(a.winner, b.winner, "winner");
  same(a.overtime, b.overtime, "overtime");
  same(a.overtimeOffered, b.overtimeOffered, "overtimeOffered");
  same(a.fastMode, b.fastMode, "fastMode");
  same(a.pauseLength, b.pauseLength, "pauseLength");
  EXPECT_EQ(a.lastKey, b.lastKey);
  EXPECT_EQ(a.refereeName, b.refereeName);
  EXPECT_EQ(a.favoredNameA, b.favoredNameA);
  EXPECT_EQ(a.favoredNameB, b.favoredNameB);
  EXPECT_EQ(a.pronoun, b.pronoun);
  EXPECT_EQ(a.numberWord, b.numberWord);
  EXPECT_EQ(a.roundOrdinal, b.roundOrdinal);
  EXPECT_EQ(a.positionText, b.positionText);
  EXPECT_EQ(a.roundPoints, b.roundPoints);
  EXPECT_EQ(a.knockdowns, b.knockdowns);
  EXPECT_EQ(a.pointsTotal, b.pointsTotal);
  EXPECT_EQ(a.knockdownTotal, b.knockdownTotal);
  // Fighters and, further down, move slots are counted from 1; element 0 is not compared.
  for (int i = 1; i <= 2; ++i) {
    const Fighter& f = a.fighter[i];
    const Fighter& g = b.fighter[i];
    const std::string who = "fighter " + std::to_string(i) + " ";
    EXPECT_EQ(f.name, g.name);
    EXPECT_EQ(f.nickname, g.nickname);
    EXPECT_EQ(f.hometown, g.hometown);
    EXPECT_EQ(f.height, g.height);
    EXPECT_EQ(f.build, g.build);
    EXPECT_EQ(f.cornerName, g.cornerName);
    same(f.weight, g.weight, who + "weight");
    same(f.gender, g.gender, who + "gender");
    same(f.enduranceRating, g.enduranceRating, who + "enduranceRating");
    same(f.toughnessRating, g.toughnessRating, who + "toughnessRating");
    same(f.styleFlags, g.styleFlags, who + "styleFlags");
    same(f.managerNumber, g.managerNumber, who + "managerNumber");
    same(f.rosterNumber, g.rosterNumber, who + "rosterNumber");
    // From here on the fields are the fighter's state in the bout and not what describes him. A
    // rebuild has to bring them to the values that loading gave them.
    same(f.health, g.health, who + "health");
    same(f.healthMax, g.healthMax, who + "healthMax");
    same(f.strikeBonus, g.strikeBonus, who + "strikeBonus");
    same(f.powerBonus, g.powerBonus, who + "powerBonus");
    same(f.grappleBonus, g.grappleBonus, who + "grappleBonus");
    same(f.cutLevel, g.cutLevel, who + "cutLevel");
    same(f.punchesLanded, g.punchesLanded, who + "punchesLanded");
    same(f.punchesInBout, g.punchesInBout, who + "punchesInBout");
    same(f.cardsOut, g.cardsOut, who + "cardsOut");
    for (int s = 1; s <= kSlots; ++s) {
      const std::string slot = who + "slot " + std::to_string(s);
      same(f.moveNumber[s], g.moveNumber[s], slot + " number");
      same(f.moveValue[s], g.moveValue[s], slot + " value");
      EXPECT_EQ(f.moveName[s], g.moveName[s]) << slot;
    }
  }
}

// The card and host data of a loaded match with something in every field.
void InstallFullMatch(TestPlatform& p, Card& card) {
  // The values are picked for what could get lost in text: 812.5 is exact as a float and 0.1 is
  // not, and the nickname has blanks at both ends and backslashes. The card is the caller's own
  // and stays changed after the call.
  card.f1.endurance = "812.5";
  card.f1.manager = "2";
  card.f1.toughness = "0.1";
  card.f1.gender = "1";
  card.f1.style = "36";
  card.f1.nickname = "  The \\First\\  ";
  card.f2.weight = "4";
  card.f2.style = "512";
  card.f2.moves = {"3", "1", "3", "0"};
  card.referee = "Ref Reilly";
  // Four rounds of two minutes, a knockdown limit of 0, which means none, and "y" for being saved
  // by the bell. The text after the last @@ must not disturb the fields before it.
  card.settings = "2@@4@@0@@y@@rest";
  testing::InstallMatch(p, card, HostData{});
}

TEST(Replay, RebuildsTheBoutTheRunLoaded) {
  TestPlatform original;
  Card card;
  InstallFullMatch(original, card);
  Bout loaded;
  // The platform is set before the load, which takes the card and the host's files through it. The
  // bout holds a plain pointer, so the platform is declared first and outlives it.
  loaded.platform = &original;
  LoadMatch(loaded);

  BoutLog log;
  // Both keys lie within the counts set below, poll 14 of 40 and wait 1 of 3. A key past the
  // bout's last poll or wait would make the replay unreadable.
  log.keys = {{KeyPoint::Wait, 1, " "}, {KeyPoint::Poll, 14, "f"}};
  log.polls = 40;
  log.waits = 3;
  const std::string cardText = original.pluginFiles["card.cnf"];
  Replay replay;
  const auto fault = ReadReplay(ReplayText(loaded, cardText, 77, log), replay);
  // The message is evaluated just when the assertion fails, so an empty fault is not dereferenced.
  // The assertion also ends the test there, as the rest needs a replay that was read.
  ASSERT_FALSE(fault) << "line " << fault->line << ": " << fault->what;
  EXPECT_EQ(replay.program, kVersion);
  EXPECT_EQ(replay.seed, 77u);
  EXPECT_EQ(replay.cardText, cardText);
  // This compares the totals of polls and waits along with the keys, so a replay also knows how
  // long the bout went on after its last key.
  EXPECT_EQ(replay.keys, log);

  TestPlatform elsewhere;  // no host file and no card
  Bout rebuilt;
  rebuilt.platform = &elsewhere;
  RebuildLoadedMatch(rebuilt, replay);
  ExpectSameLoadedBout(rebuilt, loaded);
  // Rebuilding must not write any file through the platform.
  EXPECT_TRUE(elsewhere.written.empty());
  // The loaded match as the card and the host's records gave it.
  EXPECT_EQ(rebuilt.fighter[1].cornerName, "Sally Second");
  // The card gives fighter 2 move number 3 in his first slot; the name and the value 16 come from
  // the host's move records. The second platform has no such records, so both must have travelled
  // in the replay.
  EXPECT_EQ(rebuilt.fighter[2].moveName[1], "a body punch");
  EXPECT_EQ(rebuilt.fighter[2].moveValue[1], 16);
  EXPECT_EQ(rebuilt.fighter[1].weight, 231);
  EXPECT_EQ(rebuilt.fighter[1].rosterNumber, 1);
  // The card's knockdown limit of 0 switches the limit off, and its "y" becomes 1.
  EXPECT_EQ(rebuilt.knockdownLimitOn, 0);
  EXPECT_EQ(rebuilt.savedByBell, 1);
  // The rebuild also has to size the points table: six entries for the card's four rounds.
  EXPECT_EQ(rebuilt.roundPoints.size(), 6u);

  // The rebuilt bout keeps its move names once the replay it came from is gone.
  Bout outliving;
  outliving.platform = &elsewhere;
  {
    // The text is read a second time into a replay that ends with this block, because the first
    // one lives until the end of the test and would hide a name that still points into it.
    Replay gone;
    ASSERT_FALSE(ReadReplay(ReplayText(loaded, cardText, 77, log), gone));
    RebuildLoadedMatch(outliving, gone);
  }
  EXPECT_EQ(outliving.fighter[2].moveName[1], "a body punch");
}

// Floats as the host's files may give them, texts with every byte, a card
// with stray line ends and none at its end, and keys of every kind.
TEST(Replay, EveryFieldAndKeyReadsBackExactly) {
  // These are the values that careless printing or parsing changes: the sign of zero, a fraction
  // with no exact form, the smallest subnormal, both ends of the normal range, an infinity and a
  // NaN of each sign. 16777216 is 2 to the 24th, up to which a float holds every whole number.
  const float floats[] = {-0.0f,
                          0.1f,
                          1e-45f,
                          std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::max(),
                          -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN(),
                          -std::numeric_limits<float>::quiet_NaN(),
                          16777216.0f,
                          1040.75f};
  std::string everyByte;
  // The counter is an int because a char could not reach 256 and the loop would not end.
  for (int c = 0; c < 256; ++c) everyByte += static_cast<char>(c);
  Bout b;
  int k = 0;
  // It goes round the ten values without starting over for each field. Fighter 1's seven numbers
  // take the first seven, his first slot then gets the negative NaN as its number and 16777216 as
  // its value, and so on.
  auto next = [&] { return floats[k++ % std::size(floats)]; };
  for (int i = 1; i <= 2; ++i) {
    Fighter& f = b.fighter[i];
    f.name = everyByte;
    f.nickname = " ";
    f.hometown = "";
    f.height = "6'1\"";
    // A text that looks like an escape must come back as these same characters, not as "A", so the
    // writer has to escape the backslash itself.
    f.build = "\\x41 is not an escape";
    f.cornerName = "  two blanks each side  ";
    for (float* v : {&f.weight, &f.gender, &f.enduranceRating, &f.toughnessRating, &f.styleFlags, &f.managerNumber,
                     &f.rosterNumber}) {
      *v = next();
    }
    for (int s = 1; s <= kSlots; ++s) {
      f.moveNumber[s] = next();
      f.moveValue[s] = next();
      // Every third slot has no name, and the others take turns between raw bytes and a name with
      // blanks at its ends. Slot 1 starts at byte 0x01 and slot 4 at 0x04. everyByte is declared
      // before the bout, so the characters outlive it.
      f.moveName[s] = s % 3 == 0 ? "" : s % 3 == 1 ? std::string_view(everyByte).substr(static_cast<std::size_t>(s)) : " a jab ";
    }
  }
  b.refereeName = "Ref \t Tab";
  b.roundMinutes = 0.5f;
  b.roundCount = 12;
  // A limit below zero is fine here: writing and reading do not judge the settings, and this bout
  // is not rebuilt.
  b.knockdownLimit = -3;
  b.knockdownLimitOn = 1;
  b.savedByBell = std::numeric_limits<float>::denorm_min();
  // The card mixes CR LF, a lone CR, a lone LF and an empty line, and its last line has no end.
  // The replay has to tell all of these apart to give back the same bytes.
  const std::string card = "1\r\nline\rwith a CR\r\nline\nwith an LF\r\n\r\n\\ and \x01\r\nno end";
  BoutLog log;
  // Polls and waits are counted apart, so wait 1 may follow poll 1 as long as each kind keeps
  // rising. The key that begins with a zero byte is given its length, as a plain literal would end
  // at that byte.
  log.keys = {{KeyPoint::Poll, 1, "f"},   {KeyPoint::Wait, 1, " "},   {KeyPoint::Poll, 7, std::string("\0;", 2)},
              {KeyPoint::Wait, 2, "\x1b"}, {KeyPoint::Poll, 9, "\xC3\xA9"}, {KeyPoint::Wait, 3, "\\"},
              {KeyPoint::Poll, 12, "\r"}};
  // The last poll key falls on the last poll, 12, which is still allowed. The fourth wait has no
  // key, so the total says more than the keys do.
  log.polls = 12;
  log.waits = 4;

  Replay replay;
  // The seed is the largest number of 64 bits. Reading it as a signed number or by way of a double
  // would not give it back.
  const std::string text = ReplayText(b, card, 18446744073709551615ULL, log);
  const auto fault = ReadReplay(text, replay);
  ASSERT_FALSE(fault) << "line " << fault->line << ": " << fault->what;
  EXPECT_EQ(replay.seed, 18446744073709551615ULL);
  EXPECT_EQ(replay.cardText, card);
  EXPECT_EQ(replay.keys, log);
  EXPECT_EQ(replay.match.refereeName, b.refereeName);
  // Pointers to members let one loop compare the settings by their bits. replay.match holds the
  // values as read, before any rebuild.
  for (float Bout::*setting : {&Bout::roundMinutes, &Bout::roundCount, &Bout::knockdownLimit,
                               &Bout::knockdownLimitOn, &Bout::savedByBell}) {
    EXPECT_EQ(Bits(replay.match.*setting), Bits(b.*setting));
  }
  for (int i = 1; i <= 2; ++i) {
    const Fighter& f = b.fighter[i];
    const Fighter& g = replay.match.fighter[i];
    for (const std::string Fighter::*t : {&Fighter::name, &Fighter::nickname, &Fighter::hometown, &Fighter::height,
                                          &Fighter::build, &Fighter::cornerName}) {
      EXPECT_EQ(g.*t, f.*t);
    }
    for (float Fighter::*v : {&Fighter::weight, &Fighter::gender, &Fighter::enduranceRating,
                              &Fighter::toughnessRating, &Fighter::styleFlags, &Fighter::managerNumber,
                              &Fighter::rosterNumber}) {
      EXPECT_EQ(Bits(g.*v), Bits(f.*v));
    }
    for (int s = 1; s <= kSlots; ++s) {
      EXPECT_EQ(Bits(g.moveNumber[s]), Bits(f.moveNumber[s])) << s;
      EXPECT_EQ(Bits(g.moveValue[s]), Bits(f.moveValue[s])) << s;
      EXPECT_EQ(g.moveName[s], f.moveName[s]) << s;
    }
  }
  // Plain text a person can read: printable ASCII and line ends only.
  for (char c : text) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << static_cast<int>(c);
}

// The opening records are checked by position and most others by how they begin. Both fighters use
// the same record names, so a search finds the first fighter's line.
TEST(Replay, ReadsAsAPersonWouldWriteIt) {
  const std::vector<std::string> lines = ReplayLines();
  auto line = [&lines](const std::string& start) {
    for (const std::string& l : lines) {
      if (l.starts_with(start)) return l;
    }
    return std::string("<none>");
  };
  EXPECT_EQ(lines[0], "pugnora-replay 1");
  EXPECT_EQ(lines[1], "program " + std::string(kVersion));
  EXPECT_EQ(lines[2], "seed 99");
  EXPECT_EQ(lines[3], "card 1");
  EXPECT_EQ(line("card Ref"), "card Ref Reilly");
  EXPECT_EQ(line("name "), "name Alpha");
  EXPECT_EQ(line("nickname "), "nickname The First");
  EXPECT_EQ(line("weight "), "weight 231");
  EXPECT_EQ(line("move 1 "), "move 1 1 20 a stiff jab");
  // An empty slot keeps its record with two zeros, and neither the missing name nor the empty
  // corner below leaves a blank at the line's end.
  EXPECT_EQ(line("move 3 "), "move 3 0 0");
  EXPECT_EQ(line("corner"), "corner");
  EXPECT_EQ(line("referee "), "referee Ref Reilly");
  EXPECT_EQ(line("rounds "), "rounds 3");
  EXPECT_EQ(line("saved-by-bell "), "saved-by-bell 0");
  // The key is a blank, written as an escape because a bare one at the end of a line could not be
  // seen.
  EXPECT_EQ(line("key "), "key wait 1 \\x20");
  EXPECT_EQ(line("key poll"), "key poll 5 f");
  EXPECT_EQ(lines[lines.size() - 2], "end polls 20 waits 2");
  EXPECT_TRUE(lines.back().starts_with("check ")) << lines.back();
  // "check " is 6 characters and the checksum 16 hexadecimal digits, 22 together.
  EXPECT_EQ(lines.back().size(), 22u);
}

// Each damaged replay is refused with the line and what is wrong there.
TEST(Replay, ADamagedReplayIsRefusedWithItsLineAndReason) {
  const std::vector<std::string> good = ReplayLines();
  const std::size_t n = good.size();  // the checksum line's number
  auto join = [](const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
  };
  // It returns a line number counted from 1, as the faults report it. Zero means not found and is
  // no line at all, so the records asked for must exist in the good replay.
  auto lineOf = [&good](const std::string& start) {
    for (std::size_t i = 0; i < good.size(); ++i) {
      if (good[i].starts_with(start)) return i + 1;
    }
    return std::size_t{0};
  };
  // It works on a copy, so one case's damage does not reach the next.
  auto replaced = [&good](std::size_t line, const std::string& with) {
    std::vector<std::string> lines = good;
    lines[line - 1] = with;
    return lines;
  };
  // The new line takes the number given and the old one moves down by one. That is why a case that
  // inserts at the end record expects its fault at that same number.
  auto inserted = [&good](std::size_t before, const std::string& line) {
    std::vector<std::string> lines = good;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(before - 1), line);
    return lines;
  };
  const std::string whole = join(good);
  const std::size_t weight = lineOf("weight ");
  const std::size_t end = lineOf("end ");
  const std::size_t fighter = lineOf("fighter ");
  std::string changed = whole;
  // One letter changes and the checksum stays as it was, so the fault is told at the checksum line
  // and not where the letter stands.
  changed[changed.find("Alpha")] = 'a';

  // Cases built with join keep the old checksum, so the fault must come from the checksum line
  // itself or, like the unknown format version, be found before it is compared. Cases built with
  // Rechecked have a matching checksum and are refused for what the record says. The good bout
  // ends after 20 polls, so a key at poll 21 is one too far, and the key's own line is blamed
  // although the total stands on the next.
  struct Case {
    const char* what;
    std::string text;
    std::size_t line;
    std::string reason;
  } cases[] = {
      {"an empty file", "", 1, "the file is empty: not a replay"},
      {"another file", "Alpha defeats Bravo on points.\r\n", 1,
       "not a replay: it does not begin with 'pugnora-replay'"},
      {"cut short in a line", whole.substr(0, whole.size() / 2), 0, "the line has no end: the replay is cut short"},
      {"missing its checksum", join({good.begin(), good.end() - 1}), n, "no checksum line: the replay is cut short"},
      {"a byte changed", changed, n, "the checksum does not match: the replay has been changed or damaged"},
      {"a checksum that is not one", join(replaced(n, "check 12345")), n,
       "'12345' is not a checksum of 16 hexadecimal digits"},
      {"an unknown format version", join(replaced(1, "pugnora-replay 2")), 1,
       "format version '2' is not one this program reads (it reads 1)"},
      {"another program version", Rechecked(replaced(2, "program 0.9.1")), 2,
       "written by pugnora 0.9.1, and this is pugnora " + std::string(kVersion) +
           "; a replay is exact only for the version that wrote it"},
      {"a key past the bout's end", Rechecked(inserted(end, "key poll 21 f")), end,
       "a key at poll 21, past the bout's last (20)"},
      {"keys out of order", Rechecked(inserted(end, "key wait 1 x")), end,
       "a key at wait 1, which is not after the one before (1)"},
      {"a number that does not parse", Rechecked(replaced(weight, "weight heavy")), weight,
       "'heavy' is not a number"},
      {"a record out of place", Rechecked(inserted(end, "colour blue")), end,
       "'colour blue' stands where the 'end' record should be"},
      {"a raw control byte", Rechecked(replaced(weight - 1, "build Lean\rer")), weight - 1,
       "a raw byte 0x0D; bytes outside printable ASCII are written \\xHH"},
      {"a broken escape", Rechecked(replaced(weight - 1, "build \\x4")), weight - 1,
       "a backslash that does not begin \\xHH"},
      {"more card than a card may be", Rechecked(inserted(fighter, "card " + std::string(kCardBound.bytes - 1, 'x'))),
       fighter, "the card is larger than a match card may be (1 MiB)"},
      {"a cut end record", Rechecked(replaced(end, "end polls 20")), end, "the record has 2 of its 4 fields"},
      {"a second checksum", Rechecked(inserted(n, "check 0123456789abcdef")), n,
       "a second checksum line before the last"},
  };
  for (const Case& c : cases) {
    Replay replay;
    const auto fault = ReadReplay(c.text, replay);
    // The lines below dereference the fault, so a replay that is wrongly accepted has to stop the
    // test here.
    ASSERT_TRUE(fault) << c.what;
    // 0: the last line, cut short.
    const auto lines = static_cast<std::size_t>(std::count(c.text.begin(), c.text.end(), '\n'));
    // A text cut in the middle of a line has one more line than it has line ends: with ten line
    // ends, the broken line is number 11.
    const std::size_t line = c.line != 0 ? c.line : lines + 1;
    EXPECT_EQ(fault->line, line) << c.what;
    EXPECT_EQ(fault->what, c.reason) << c.what;
  }
}

// A sealed replay passes the checks a card's settings pass: rounds the
// clock cannot count through, or more rounds than a bout holds, are refused
// as the card asking for them is.
TEST(Replay, SettingsACardMayNotAskForAreRefused) {
  const std::vector<std::string> good = ReplayLines();
  struct Case {
    const char* record;
    const char* value;
    const char* cause;
  } cases[] = {
      {"minutes ", "inf", "the minutes record asks for rounds of inf minutes"},
      {"minutes ", "1e30", "the minutes record asks for rounds of 1e+30 minutes"},
      {"minutes ", "nan", "the minutes record asks for rounds of nan minutes"},
      {"rounds ", "1e9", "more than 9998"},
  };
  // Each value parses as a number, so the reader has no objection. A NaN needs its own attention,
  // because every ordering comparison with it is false and a plain test against an upper limit
  // would let it through.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.record) + c.value);
    std::vector<std::string> lines = good;
    const auto at =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(c.record); });
    // The next step writes through the iterator, which must not be the end.
    ASSERT_NE(at, lines.end());
    *at = std::string(c.record) + c.value;
    Replay replay;
    // The changed record is sealed again and must read without fault, which leaves the refusal to
    // the rebuild.
    const auto fault = ReadReplay(testing::Rechecked(lines), replay);
    ASSERT_FALSE(fault) << fault->what;
    TestPlatform elsewhere;
    Bout rebuilt;
    rebuilt.platform = &elsewhere;
    // The rebuild does not return a fault but ends the program, and the helper hands that end back
    // to be looked at. The lambda works on the bout and replay of this round by reference.
    const ProgramEnd end = testing::ExpectProgramEnd([&] { RebuildLoadedMatch(rebuilt, replay); });
    EXPECT_EQ(end.status, 1);
    // The cause is searched for a part of its text. It prints the number as it was parsed, so 1e30
    // in the record is told as 1e+30.
    EXPECT_NE(end.cause.find(c.cause), std::string::npos) << end.cause;
  }
}

}  // namespace
}  // namespace pugnora
