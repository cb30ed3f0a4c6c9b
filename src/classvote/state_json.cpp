#include "classvote/state_json.h"

#include <cstdio>

namespace tallerion::classvote {

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        if (byte < 0x20 || c == '<' || c == '>' || c == '&') {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

std::string StateJson(const std::optional<PhonePoll>& poll, int seconds_left, int joined,
                      int voted) {
  std::string json = "{\"poll\": ";
  json += poll ? std::to_string(poll->number) : "null";
  json += ", \"question\": " + JsonString(poll ? poll->question : "");
  json += ", \"options\": {";
  if (poll) {
    bool first = true;
    for (std::size_t i = 0; i < poll->options.size(); ++i) {
      if (!poll->options[i])
        continue;
      if (!first)
        json += ", ";
      first = false;
      json += JsonString(std::string(1, static_cast<char>('A' + i))) + ": " +
              JsonString(*poll->options[i]);
    }
  }
  json += "}, \"seconds_left\": " + std::to_string(poll ? seconds_left : 0);
  json += ", \"joined\": " + std::to_string(joined);
  json += ", \"voted\": " + std::to_string(poll ? voted : 0) + "}";
  return json;
}

}  // namespace tallerion::classvote
