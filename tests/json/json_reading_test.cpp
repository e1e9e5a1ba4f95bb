#include "json/json_reading.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace pugnora {
namespace {

// The first key given twice, after the steps to its object: a.[1].b.c.
template <typename Json>
std::string RepeatedIn(const std::string& text) {
  RepeatedKeys repeated;
  [[maybe_unused]] const Json parsed = Json::parse(text, std::ref(repeated));
  if (!repeated.First()) return "none";
  std::string path;
  for (const JsonStep& step : repeated.First()->within) {
    path += step.list ? "[" + std::to_string(step.index) + "]." : step.key + ".";
  }
  return path + repeated.First()->key;
}

TEST(RepeatedKeys, NamesTheFirstKeyGivenTwiceByItsStepsThroughObjectsAndLists) {
  const struct {
    const char* text;
    const char* repeated;
  } cases[] = {
      {R"({"a": 1, "b": {"a": 2}, "c": [{"a": 3}, {"a": 4}]})", "none"},
      {R"({"a": 1, "b": 2, "a": 1})", "a"},
      {R"({"a": [1, {"b": {"c": 1, "c": 2}}]})", "a.[1].b.c"},
      // Objects and lists read whole before it move the places on.
      {R"([[1, [2], {"x": 1}], [{}, [], 3, {"y": 1, "y": 2}]])", "[1].[3].y"},
      {R"({"a": {"b": 1}, "c": {"d": 1, "e": 2, "d": 3, "e": 4}, "a": 0})", "c.d"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RepeatedIn<nlohmann::json>(c.text), c.repeated) << c.text;
    EXPECT_EQ(RepeatedIn<nlohmann::ordered_json>(c.text), c.repeated) << c.text;
  }
}

// The parser goes on past a key given twice: the key is kept though a
// syntax error follows it.
TEST(RepeatedKeys, TheKeyIsKeptThoughASyntaxErrorFollows) {
  RepeatedKeys repeated;
  const auto parse = [&repeated] { return nlohmann::json::parse(R"({"a": 1, "a": 2, ])", std::ref(repeated)); };
  EXPECT_THROW(parse(), nlohmann::json::parse_error);
  ASSERT_TRUE(repeated.First());
  EXPECT_EQ(repeated.First()->key, "a");
}

TEST(JsonMembers, AnUnknownKeyIsTheFirstInTheObjectsOrderThatIsNeitherNamedNorRead) {
  const auto ordered = nlohmann::ordered_json::parse(R"({"z": 1, "b": 2, "a": 3})");
  JsonMembers<nlohmann::ordered_json> members(ordered, {"b"});
  EXPECT_EQ(members.Unknown(), "z");
  ASSERT_NE(members.Find("z"), nullptr);
  EXPECT_EQ(members.Unknown(), "z");  // found, not read
  EXPECT_EQ(*members.Read("z"), 1);
  EXPECT_EQ(members.Unknown(), "a");
  EXPECT_EQ(members.Read("c"), nullptr);
  EXPECT_EQ(*members.Read("a"), 3);
  EXPECT_EQ(members.Unknown(), std::nullopt);

  const auto sorted = nlohmann::json::parse(R"({"z": 1, "b": 2, "a": 3})");
  EXPECT_EQ(JsonMembers<nlohmann::json>(sorted).Unknown(), "a");
}

}  // namespace
}  // namespace pugnora
