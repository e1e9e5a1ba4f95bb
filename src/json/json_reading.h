#pragma once
// Reading a JSON that a person or another program wrote (nlohmann-json):
// an object's members by key, with the members no reader knows found, and
// the keys given twice in one object found while parsing, as the parser
// itself keeps the last of them silently. The messages are the readers':
// each program names what it found in its own words.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pugnora {

// The members of one JSON object. The keys it is made with and those read
// since are known; any other key is one no reader asked for.
template <typename Json>
class JsonMembers {
 public:
  // `object` must be an object, and outlive the reader.
  JsonMembers(const Json& object, const std::vector<std::string>& known)
      : object_(object), known_(known.begin(), known.end()) {}
  explicit JsonMembers(const Json& object) : object_(object) {}

  // The member `key`, or null where the object has none.
  const Json* Find(const std::string& key) const {
    const auto found = object_.find(key);
    return found == object_.end() ? nullptr : &*found;
  }

  // The same, and `key` is known from now on.
  const Json* Read(const std::string& key) {
    known_.insert(key);
    return Find(key);
  }

  // The first key, in the object's order, that is not known.
  std::optional<std::string> Unknown() const {
    for (auto it = object_.begin(); it != object_.end(); ++it) {
      if (known_.count(it.key()) == 0) return it.key();
    }
    return std::nullopt;
  }

 private:
  const Json& object_;
  std::set<std::string> known_;
};

// One step from the top of a JSON down into it: a place in a list, or the
// key of an object's member.
struct JsonStep {
  bool list = false;
  std::size_t index = 0;
  std::string key;
};

// A key given a second time in one object, and the steps down to that
// object.
struct RepeatedKey {
  std::vector<JsonStep> within;
  std::string key;
};

// A callback for the parser (Json::parse(text, std::ref(keys))) that keeps
// the first key given twice in one object. Parsing goes on after it, so
// that each reader chooses which fault it names first.
class RepeatedKeys {
 public:
  template <typename Json>
  bool operator()(int, typename Json::parse_event_t event, const Json& parsed) {
    if (event == Json::parse_event_t::key) {
      Key(parsed.template get_ref<const std::string&>());
    } else {
      Other(event);
    }
    return true;
  }

  const std::optional<RepeatedKey>& First() const { return first_; }

 private:
  struct Open {
    JsonStep step;  // to the member being read
    std::set<std::string> keys;
  };

  void Key(const std::string& key);
  void Other(nlohmann::json::parse_event_t event);
  void ElementDone();

  std::vector<Open> open_;
  std::optional<RepeatedKey> first_;
};

}  // namespace pugnora
