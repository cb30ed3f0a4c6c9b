#include "classvote/tally.h"

#include <algorithm>
#include <numeric>

namespace tallerion::classvote {

void Tally::Open(int poll, std::array<bool, kOptions> in_play) {
  poll_ = poll;
  open_ = true;
  in_play_ = in_play;
  votes_.clear();
}

VoteOutcome Tally::Vote(std::string_view phone, int poll, int option) {
  if (!open_)
    return VoteOutcome::Closed;
  if (poll != poll_)
    return VoteOutcome::OtherPoll;
  if (option < 0 || option >= kOptions || !in_play_[static_cast<std::size_t>(option)])
    return VoteOutcome::NotInPlay;
  const auto found = votes_.find(phone);
  if (found != votes_.end()) {
    found->second = option;
    return VoteOutcome::Changed;
  }
  votes_.emplace(std::string(phone), option);
  return VoteOutcome::Counted;
}

Counts Tally::Tallied() const {
  Counts counts{};
  for (const auto& [phone, option] : votes_)
    ++counts[static_cast<std::size_t>(option)];
  return counts;
}

std::optional<Counts> Tally::Shares() const {
  if (votes_.empty())
    return std::nullopt;
  return LargestRemainderShares(Tallied());
}

Counts LargestRemainderShares(const Counts& counts) {
  const long total = std::accumulate(counts.begin(), counts.end(), 0L);
  Counts shares{};
  if (total <= 0)
    return shares;
  std::array<long, kOptions> remainders{};
  long given = 0;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const long scaled = 100L * counts[i];
    shares[i] = static_cast<int>(scaled / total);
    remainders[i] = scaled % total;
    given += shares[i];
  }
  std::array<std::size_t, kOptions> order{0, 1, 2, 3};
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (remainders[a] != remainders[b])
      return remainders[a] > remainders[b];
    return counts[a] > counts[b];
  });
  for (std::size_t k = 0; given < 100; ++k, ++given)
    ++shares[order[k % order.size()]];
  return shares;
}

}  // namespace tallerion::classvote
