// A small JSON reader for the files the batch commands take (RFC 8259: objects, arrays,
// strings with their escapes, numbers, true, false, null). A text that is not JSON throws
// BadArguments naming the place: "line 3, column 7: expected ':'". Strings stay UTF-8.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace payroll {

struct JsonValue;
using JsonObject = std::map<std::string, JsonValue>;
using JsonArray = std::vector<JsonValue>;

struct JsonValue {
  std::variant<std::nullptr_t, bool, double, std::string, JsonArray, JsonObject> value;
};

JsonValue read_json(std::string_view text);

}  // namespace payroll
