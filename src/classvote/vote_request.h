#pragma once

#include <string_view>
#include <variant>

namespace tallerion::classvote {

// A phone's vote as its form body says it: "poll=N&answer=B".
struct VoteRequest {
  int poll = 0;
  char answer = 'A';  // 'A' to 'D'
};

// Why a body is not a vote: it cannot be read at all, or it names no option.
enum class VoteBodyFault { Malformed, UnknownAnswer };

// Reads a form-encoded vote body: exactly the two fields, each once, in any order; the poll a
// whole number without sign, the answer one capital letter A to D. Nothing else is taken, not
// even percent-escapes: the phone page never sends them.
std::variant<VoteRequest, VoteBodyFault> ParseVoteBody(std::string_view body);

}  // namespace tallerion::classvote
