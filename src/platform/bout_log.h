#pragma once
// The keys a bout took and where it took them, kept so that the bout can be
// fought again exactly: each key with the number of the poll or wait that
// returned it, counted from the start of the bout, and how many polls and
// waits the bout made in all. A poll that found no key is only counted.
#include <cstdint>
#include <string>
#include <vector>

namespace pugnora {

// Where a key was taken: a poll, which returns at once, or a wait.
enum class KeyPoint { Poll, Wait };

struct KeyTaken {
  KeyPoint point = KeyPoint::Poll;
  std::uint64_t number = 0;  // the poll's or wait's number, from 1
  std::string key;
  bool operator==(const KeyTaken&) const = default;
};

struct BoutLog {
  std::vector<KeyTaken> keys;  // in the order taken
  std::uint64_t polls = 0;
  std::uint64_t waits = 0;

  // Poll or wait `number` returned `key`.
  void Took(KeyPoint point, std::uint64_t number, const std::string& key);
  bool operator==(const BoutLog&) const = default;
};

}  // namespace pugnora
