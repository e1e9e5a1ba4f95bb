#pragma once
// The bridge between the host in DOSBox and the plugin beside it, on Linux
// or Windows: it takes each request that pugnora.com leaves in the plugin
// folder (exchange.h), fights the bout in that folder as a run started
// there would, and answers, each side watching the other's sign of life
// meanwhile (sign_of_life.h).
//
// Every request gets an answer, and every bout that fails leaves no
// plugin.win: a host that keys on it never credits an earlier result to a
// bout that failed. Only a folder that is gone or cannot be used ends the
// bridge; a request that cannot be read is answered as failed.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bridge/exchange.h"
#include "bridge/sign_of_life.h"
#include "os/folder_entries.h"
#include "os/held_file.h"

namespace pugnora {

// Finds the request under its name or, written by DOSBox in another case,
// among the folder's entries. The folder is listed only when it changed
// since a listing found none, so that an idle bridge's looks cost the same
// in a folder of any size.
class RequestFinder {
 public:
  using Lister = std::function<std::vector<std::string>(const std::string& folder, const std::string& name)>;
  // `list` gives the entries of a folder that match a name ignoring case.
  explicit RequestFinder(Lister list);
  RequestFinder();

  // The path of the request in `folder`, or "" when there is none.
  std::string Find(const std::string& folder);

 private:
  Lister list_;
  std::optional<WallTime> listedUnchanged_;  // the folder's time when a listing found none
};

// The folder's card among its case variants (DOSBox can write CARD.CNF
// beside a card.cnf it did not know of): with one there is nothing to do;
// with several regular files, the one written last is kept and the others
// removed, and `note` says so. When none was written last, or one of them
// is not a regular file (a folder, a link), `refusal` says why and nothing
// is removed.
struct CardChoice {
  std::string note;
  std::string refusal;
};
CardChoice ChooseCard(const std::string& folder);

// What the bridge needs from around it.
struct BridgeSide {
  // Waits a moment for the next look; false when the person quits.
  std::function<bool()> wait;
  // Fights the bout in the folder, as a run started there would, with the
  // watch looking at each of its waits.
  std::function<BoutOutcome(BoutWatch&)> fight;
  // Tells what the bridge did, one line.
  std::function<void(const std::string&)> say;
  // Whether the bridge was asked to stop (a signal).
  std::function<bool()> stopping = [] { return false; };
  // Whether the bouts are shown on pugnora.com's screen.
  bool dosScreen = false;
};

// The bridge's looks into its folder, one after the other.
class RequestServer {
 public:
  RequestServer(std::string folder, const BridgeSide& side, RequestFinder finder = {})
      : folder_(std::move(folder)), side_(side), finder_(std::move(finder)) {}

  // One look: the request waiting served, if there is one, and its line as
  // told; nothing when there was none. A request that a bridge that is gone
  // had taken is served again when its pugnora.com still waits, and answered
  // as failed when not. A folder that is gone or cannot be used, and an
  // answer that cannot be written, end the bridge: ProgramEnd.
  std::optional<std::string> ServeNext();

 private:
  struct Taken;
  std::optional<Taken> Take(HeldFile& held);
  std::string Serve(const Taken& taken);
  BoutOutcome Fight(const Request& request, bool again, BoutWatch& watch);

  std::string folder_;
  const BridgeSide& side_;
  RequestFinder finder_;
};

// Serves requests in `folder` one after the other until `side.wait` returns
// false or the bridge is asked to stop, keeping the line told of each bout
// served in `served`, in order.
void RunBridge(const std::string& folder, const BridgeSide& side, std::vector<std::string>& served);

}  // namespace pugnora
