/*
 * Checks the JSON reader from both sides: one document that uses each kind of value must come back
 * as the right variant alternatives, and a table of broken texts must throw BadArguments with the
 * exact place and wording.
 */
#include "commands/json_reader.h"

#include <gtest/gtest.h>

#include "commands/batch_arguments.h"

namespace payroll {
namespace {

TEST(JsonReader, ValuesAndEscapes) {
  const JsonValue v = read_json(
      R"( {"a": [1, -2.5e1, true, false, null], "t": "\"\\\/\n\u0391\uD83D\uDE00", "o": {}} )");
  const JsonObject& o = std::get<JsonObject>(v.value);
  const JsonArray& a = std::get<JsonArray>(o.at("a").value);
  ASSERT_EQ(a.size(), 5u);
  EXPECT_EQ(std::get<double>(a[0].value), 1);
  EXPECT_EQ(std::get<double>(a[1].value), -25);
  EXPECT_TRUE(std::get<bool>(a[2].value));
  EXPECT_FALSE(std::get<bool>(a[3].value));
  EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(a[4].value));
  EXPECT_EQ(std::get<std::string>(o.at("t").value), "\"\\/\nΑ\xF0\x9F\x98\x80");
  EXPECT_TRUE(std::get<JsonObject>(o.at("o").value).empty());
}

TEST(JsonReader, WhatIsNotJsonIsToldByItsPlace) {
  // Characters already taken when the reader fails push the column on by one: the tab is the third
  // byte, but the message says column 4.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "line 1, column 1: expected a value"},
      {"{\"a\": 1}\n x", "line 2, column 2: text after the end of the document"},
      {"{\"a\": 1, \"a\": 2}", "line 1, column 10: \"a\" given twice"},
      {"{a: 1}", "line 1, column 2: expected a name in quotes"},
      {"[1 2]", "line 1, column 4: expected ']'"},
      {"\"a\tb\"", "line 1, column 4: a control character inside a string"},
      {"\"\\uD800\"", "line 1, column 8: a lone surrogate in a \\u escape"},
      {"\"\\x\"", "line 1, column 4: unknown escape \\x"},
      {"\"abc", "line 1, column 5: a string without its closing quote"},
  };
  for (const auto& c : cases) {
    try {
      read_json(c.text);
      // Reached only if nothing was thrown, so a broken text that reads cleanly fails the test.
      ADD_FAILURE() << c.text << ": read";
    } catch (const BadArguments& e) {
      EXPECT_EQ(e.message, c.message) << c.text;
    }
  }
}

}  // namespace
}  // namespace payroll
