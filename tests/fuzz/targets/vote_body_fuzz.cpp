// libFuzzer target for a phone's vote body: any bytes must give a vote for A to D or a fault,
// never a crash, a hang or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "classvote/vote_request.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallerion::classvote;
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const auto parsed = ParseVoteBody(body);
  if (const auto* vote = std::get_if<VoteRequest>(&parsed)) {
    // A vote names a real option and a poll that the body spelt out.
    if (vote->answer < 'A' || vote->answer > 'D' || vote->poll < 0)
      __builtin_trap();
    if (body.find("poll=") == std::string_view::npos ||
        body.find("answer=") == std::string_view::npos)
      __builtin_trap();
  }
  return 0;
}
