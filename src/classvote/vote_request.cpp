#include "classvote/vote_request.h"

#include <charconv>
#include <optional>

namespace tallerion::classvote {

namespace {

// Poll numbers count up from 1 once per poll; nine digits are far more than a run can reach.
constexpr std::size_t kMaxPollDigits = 9;

std::optional<int> PollNumber(std::string_view text) {
  if (text.empty() || text.size() > kMaxPollDigits)
    return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9')
      return std::nullopt;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

}  // namespace

std::variant<VoteRequest, VoteBodyFault> ParseVoteBody(std::string_view body) {
  std::optional<int> poll;
  std::optional<std::string_view> answer;
  while (true) {
    const std::size_t amp = body.find('&');
    const std::string_view field = body.substr(0, amp);
    const std::size_t eq = field.find('=');
    if (eq == std::string_view::npos)
      return VoteBodyFault::Malformed;
    const std::string_view name = field.substr(0, eq);
    const std::string_view value = field.substr(eq + 1);
    if (name == "poll" && !poll) {
      poll = PollNumber(value);
      if (!poll)
        return VoteBodyFault::Malformed;
    } else if (name == "answer" && !answer) {
      answer = value;
    } else {
      return VoteBodyFault::Malformed;
    }
    if (amp == std::string_view::npos)
      break;
    body.remove_prefix(amp + 1);
  }
  if (!poll || !answer)
    return VoteBodyFault::Malformed;
  if (answer->size() != 1 || (*answer)[0] < 'A' || (*answer)[0] > 'D')
    return VoteBodyFault::UnknownAnswer;
  return VoteRequest{*poll, (*answer)[0]};
}

}  // namespace tallerion::classvote
