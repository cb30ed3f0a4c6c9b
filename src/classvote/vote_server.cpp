#include "classvote/vote_server.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <thread>
#include <utility>
#include <variant>

#include "classvote/bounded_pool.h"
#include "classvote/connection_sweep.h"
#include "classvote/phone_page.h"
#include "classvote/rate_limit.h"
#include "classvote/room_code.h"
#include "classvote/vote_request.h"

namespace tallerion::classvote {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kCookieName = "phone";
constexpr std::size_t kPhoneIdLength = 32;
constexpr std::size_t kMaxBody = 1024;

// The phone id the request's cookie names, if it looks like one of ours.
std::optional<std::string> CookiePhone(const httplib::Request& request) {
  const std::size_t count = request.get_header_value_count("Cookie");
  for (std::size_t n = 0; n < count; ++n) {
    const std::string header = request.get_header_value("Cookie", n);
    std::string_view cookies = header;
    while (!cookies.empty()) {
      const std::size_t semicolon = cookies.find(';');
      std::string_view pair = cookies.substr(0, semicolon);
      cookies =
          semicolon == std::string_view::npos ? std::string_view{} : cookies.substr(semicolon + 1);
      while (!pair.empty() && pair.front() == ' ')
        pair.remove_prefix(1);
      const std::size_t eq = pair.find('=');
      if (eq == std::string_view::npos || pair.substr(0, eq) != kCookieName)
        continue;
      const std::string_view id = pair.substr(eq + 1);
      if (id.size() == kPhoneIdLength &&
          id.find_first_not_of("0123456789abcdef") == std::string_view::npos)
        return std::string(id);
    }
  }
  return std::nullopt;
}

// Only SO_REUSEADDR, as a restarted game must get its port back at once; not SO_REUSEPORT,
// which would let a second program share a port that is in use.
void ListenSocketOptions(int socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

struct VoteServer::Impl {
  ServerLimits limits;
  std::function<void()> wake;
  std::string code;
  std::string address;
  int port = 0;
  // Made before the server and gone after it.
  std::unique_ptr<BoundedPool> pool;
  httplib::Server server;
  std::thread thread;
  std::atomic<bool> ended{false};

  // Everything below is shared between the server's threads and the game's loop.
  mutable std::mutex mutex;
  std::map<std::string, RateLimit, std::less<>> phones;
  std::optional<PhonePoll> poll;
  Clock::time_point closes{};
  std::set<std::string, std::less<>> voted;
  std::vector<PhoneVote> votes;

  void Route();
  bool Bind(const ListenPlace& place);
  void Page(const httplib::Request& request, httplib::Response& response);
  void State(httplib::Response& response) const;
  void Vote(const httplib::Request& request, httplib::Response& response);
};

void VoteServer::Impl::Route() {
  pool = std::make_unique<BoundedPool>(limits.workers, limits.waiting);
  server.new_task_queue = [this] {
    // httplib takes the handle over and deletes it once it stops listening.
    return std::make_unique<PoolHandle>(*pool).release();
  };
  server.set_socket_options(ListenSocketOptions);
  server.set_payload_max_length(kMaxBody);
  // One request per connection: a phone reads the state twice a second, and a connection kept
  // alive between its reads would hold a worker for good, so a few phones would starve the rest.
  server.set_keep_alive_max_count(1);
  server.set_keep_alive_timeout(limits.keep_alive_seconds);
  server.set_read_timeout(limits.read_seconds);
  server.set_write_timeout(limits.read_seconds);
  // Every request of a phone that has joined counts against its rate, whatever it asks for.
  server.set_pre_routing_handler(
      [this](const httplib::Request& request, httplib::Response& response) {
        if (const auto phone = CookiePhone(request)) {
          const std::lock_guard lock(mutex);
          const auto found = phones.find(*phone);
          if (found != phones.end() && !found->second.Allow(Clock::now())) {
            response.status = 429;
            response.set_header("Retry-After", "1");
            return httplib::Server::HandlerResponse::Handled;
          }
        }
        return httplib::Server::HandlerResponse::Unhandled;
      });
  server.set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
    response.set_header("Cache-Control", "no-store");
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_header("Referrer-Policy", "no-referrer");
    response.set_header("Content-Security-Policy",
                        "default-src 'none'; script-src 'unsafe-inline'; style-src "
                        "'unsafe-inline'; connect-src 'self'; img-src 'none'; "
                        "form-action 'none'; frame-ancestors 'none'");
  });
  // A thrown error answers 500 and never reaches the game.
  server.set_exception_handler([](const httplib::Request&, httplib::Response& response,
                                  std::exception_ptr) { response.status = 500; });
  // The room code holds capital letters only, so it can stand in a pattern as it is.
  const std::string root = "/" + code + "/";
  server.Get(root, [this](const httplib::Request& request, httplib::Response& response) {
    Page(request, response);
  });
  server.Get(root + "state",
             [this](const httplib::Request&, httplib::Response& response) { State(response); });
  server.Post(root + "vote", [this](const httplib::Request& request, httplib::Response& response) {
    Vote(request, response);
  });
}

bool VoteServer::Impl::Bind(const ListenPlace& place) {
  if (place.port) {
    if (!server.bind_to_port(address, *place.port))
      return false;
    port = *place.port;
    return true;
  }
  for (int tried = kDefaultPort; tried <= 65535; ++tried) {
    if (server.bind_to_port(address, tried)) {
      port = tried;
      return true;
    }
  }
  return false;
}

void VoteServer::Impl::Page(const httplib::Request& request, httplib::Response& response) {
  bool joined = false;
  std::string id;
  {
    const std::lock_guard lock(mutex);
    const auto phone = CookiePhone(request);
    if (phone && phones.contains(*phone)) {
      id = *phone;
    } else if (phones.size() >= static_cast<std::size_t>(limits.phones)) {
      response.status = 503;
      response.set_content(FullRoomPage(), "text/html; charset=utf-8");
      return;
    } else {
      id = MakePhoneId();
      phones.emplace(id, RateLimit{});
      joined = true;
    }
  }
  response.set_header("Set-Cookie", std::string(kCookieName) + "=" + id + "; Path=/" + code +
                                        "/; HttpOnly; SameSite=Strict");
  response.set_content(PhonePage(), "text/html; charset=utf-8");
  if (joined)
    wake();
}

void VoteServer::Impl::State(httplib::Response& response) const {
  std::string json;
  {
    const std::lock_guard lock(mutex);
    int seconds = 0;
    if (poll) {
      const auto left = closes - Clock::now();
      // Whole seconds, rounded up: "0" only once the vote is over.
      seconds = static_cast<int>(
          std::max<Clock::duration::rep>(0, std::chrono::ceil<std::chrono::seconds>(left).count()));
    }
    json =
        StateJson(poll, seconds, static_cast<int>(phones.size()), static_cast<int>(voted.size()));
  }
  response.set_content(json, "application/json");
}

void VoteServer::Impl::Vote(const httplib::Request& request, httplib::Response& response) {
  const auto phone = CookiePhone(request);
  const auto parsed = ParseVoteBody(request.body);
  {
    const std::lock_guard lock(mutex);
    if (!phone || !phones.contains(*phone)) {
      response.status = 403;
      return;
    }
    if (std::holds_alternative<VoteBodyFault>(parsed)) {
      response.status = 400;
      return;
    }
    const VoteRequest vote = std::get<VoteRequest>(parsed);
    const auto option = static_cast<std::size_t>(vote.answer - 'A');
    if (!poll || poll->number != vote.poll || !poll->options[option]) {
      response.status = 409;
      return;
    }
    voted.insert(*phone);
    votes.push_back({*phone, vote.poll, static_cast<int>(option)});
  }
  response.status = 204;
  wake();
}

VoteServer::VoteServer(const ListenPlace& place, std::function<void()> wake, ServerLimits limits)
    : impl_(std::make_unique<Impl>()) {
  impl_->limits = limits;
  impl_->wake = std::move(wake);
  impl_->code = MakeRoomCode();
  if (place.address.empty()) {
    const auto found = FirstNetworkAddress();
    if (!found)
      throw ClassVoteUnavailable(ClassVoteUnavailable::Reason::NoNetwork, "");
    impl_->address = *found;
  } else {
    impl_->address = place.address;
  }
  impl_->Route();
  if (place.port && *place.port == 0) {
    impl_->port = impl_->server.bind_to_any_port(impl_->address);
    if (impl_->port <= 0)
      throw ClassVoteUnavailable(ClassVoteUnavailable::Reason::PortsInUse, impl_->address);
  } else if (!impl_->Bind(place)) {
    throw ClassVoteUnavailable(
        ClassVoteUnavailable::Reason::PortsInUse,
        impl_->address + ":" + std::to_string(place.port.value_or(kDefaultPort)));
  }
  // Bound and listening: phones that connect now wait in the backlog until the thread serves.
  impl_->thread = std::thread([impl = impl_.get()] {
    impl->server.listen_after_bind();
    impl->ended = true;
  });
  // stop() acts only on a server that runs: until it does, a game ended at once would wait for
  // ever. Starting takes a moment of the new thread's time.
  while (!impl_->server.is_running() && !impl_->ended)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

VoteServer::~VoteServer() {
  impl_->server.stop();
  // The listening socket is closed; what still runs is let go without waiting for timeouts.
  ShutDownConnectionsOnPort(impl_->port);
  impl_->pool->Release();
  if (impl_->thread.joinable())
    impl_->thread.join();
}

std::string VoteServer::Url() const {
  return "http://" + impl_->address + ":" + std::to_string(impl_->port) + "/" + impl_->code + "/";
}

const std::string& VoteServer::Code() const {
  return impl_->code;
}

const std::string& VoteServer::Address() const {
  return impl_->address;
}

int VoteServer::Port() const {
  return impl_->port;
}

int VoteServer::Joined() const {
  const std::lock_guard lock(impl_->mutex);
  return static_cast<int>(impl_->phones.size());
}

void VoteServer::OpenPoll(const PhonePoll& poll, int seconds) {
  const std::lock_guard lock(impl_->mutex);
  impl_->poll = poll;
  impl_->closes = Clock::now() + std::chrono::seconds(seconds);
  impl_->voted.clear();
  impl_->votes.clear();
}

void VoteServer::ClosePoll() {
  const std::lock_guard lock(impl_->mutex);
  impl_->poll.reset();
  impl_->voted.clear();
}

std::vector<PhoneVote> VoteServer::TakeVotes() {
  const std::lock_guard lock(impl_->mutex);
  return std::exchange(impl_->votes, {});
}

}  // namespace tallerion::classvote
