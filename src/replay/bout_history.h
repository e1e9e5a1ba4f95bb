#pragma once
// Every bout kept: besides pugnora.replay and pugnora.txt, which the next
// run replaces, a run that fights its bout to the end keeps copies of both
// in history/ of the plugin's folder, one pair a bout:
//
//   history/20270102-201530-Dusty-Kovac-vs-Marco-Reyes.replay
//   history/20270102-201530-Dusty-Kovac-vs-Marco-Reyes.txt
//
// named by the local date and time the bout was kept and its fighters, so
// that the names sort by time however a listing collates them: they first
// differ in a digit of the time. A bout kept in a second that an earlier
// kept bout's name already gives is named by the next second. The names
// hold only ASCII letters, digits and '-' and stay short, so that any file
// system the host's folder sits on takes them (FAT's long names too); the
// fighters' names, bytes of the PC character set, lose their accents.
//
// The history keeps at most a number of bouts (PUGNORA_HISTORY, default
// kHistoryBouts); past it the oldest pairs go, and a line says so. Keeping a
// bout never fails it: what goes wrong is said, and the result files stand.
#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "bout/bout.h"
#include "os/whole_file.h"

namespace pugnora {

// The history's folder in the plugin's folder, and the setting of its size.
inline constexpr const char* kHistoryFolder = "history";
inline constexpr const char* kHistorySetting = "PUGNORA_HISTORY";
inline constexpr std::size_t kHistoryBouts = 200;
inline constexpr std::size_t kMostHistoryBouts = 100000;

// How many bouts the history keeps, from the setting's value `setting`
// (none: not set): a whole number from 0 (nothing kept) to
// kMostHistoryBouts. Another value keeps the default, with a line that says
// so in `note`.
std::size_t HistoryBoutsOf(const char* setting, std::string& note);

// The fighter's name `cp437` as a part of a kept bout's file name: accented
// letters as their plain ones, blanks and other signs as one '-', at most
// 20 characters; "Unnamed" when nothing is left.
std::string NamePart(std::string_view cp437);

// Keeps the bout `b`, fought to its end, whose replay and transcript are
// `replay` and `transcript`, in the history of the plugin's folder `folder`
// (empty for the current one, else ending in '/'), written by `writer`, as
// kept at `now`; then removes the oldest pairs
// past `most`. Nothing at all when `most` is 0. The lines to tell on
// standard error: why the bout is not kept, what was removed.
std::vector<std::string> KeepInHistory(WholeFileWriter& writer, const std::string& folder, std::size_t most,
                                       std::time_t now, const Bout& b, std::string_view replay,
                                       std::string_view transcript);

// KeepInHistory now, as large as the setting asks.
std::vector<std::string> KeepInHistoryNow(WholeFileWriter& writer, const std::string& folder, const Bout& b,
                                          std::string_view replay, std::string_view transcript);

// A bout of the history, as --history lists it.
struct KeptBout {
  std::string when;      // "2027-01-02 20:15:30"
  std::string replay;    // the replay's path: the history's folder as given, and its name
  std::string fighters;  // "Dusty Kovac vs Marco Reyes" (UTF-8)
  std::string result;    // the first line of its plugin.res (UTF-8)
  std::string fault;     // why its replay could not be fought again; then no fighters or result
};

// The bouts kept in the history folder `history` (as given, ending in
// '/'), newest first, each fought again from its replay for its fighters
// and result. None when there is no such folder.
std::vector<KeptBout> KeptBouts(const std::string& history);

}  // namespace pugnora
