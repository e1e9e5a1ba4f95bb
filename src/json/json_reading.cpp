#include "json/json_reading.h"

namespace pugnora {

void RepeatedKeys::Key(const std::string& key) {
  Open& object = open_.back();
  object.step.key = key;
  if (!object.keys.insert(key).second && !first_) {
    RepeatedKey repeated{{}, key};
    for (std::size_t k = 0; k + 1 < open_.size(); ++k) repeated.within.push_back(open_[k].step);
    first_ = std::move(repeated);
  }
}

void RepeatedKeys::Other(nlohmann::json::parse_event_t event) {
  using Event = nlohmann::json::parse_event_t;
  switch (event) {
    case Event::object_start:
    case Event::array_start:
      open_.push_back({{event == Event::array_start, 0, {}}, {}});
      break;
    case Event::object_end:
    case Event::array_end:
      open_.pop_back();
      ElementDone();
      break;
    default:
      ElementDone();
      break;
  }
}

// A value, an object or a list read whole moves a list on to its next place.
void RepeatedKeys::ElementDone() {
  if (!open_.empty() && open_.back().step.list) ++open_.back().step.index;
}

}  // namespace pugnora
