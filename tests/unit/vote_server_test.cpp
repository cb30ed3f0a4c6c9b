#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "classvote/rate_limit.h"
#include "classvote/vote_server.h"

namespace tallerion::classvote {
namespace {

// A socket to the server on loopback, closed when it goes.
class Connection {
 public:
  // Without waiting: connects in the background, for many at once.
  Connection(int port, bool wait) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    if (!wait)
      fcntl(fd_, F_SETFL, O_NONBLOCK);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    // A generous bound for a read, so a server that never answers fails the test, not hangs it.
    timeval limit{.tv_sec = 30, .tv_usec = 0};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  }
  explicit Connection(int port) : Connection(port, true) {}
  ~Connection() { close(fd_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool Connected() const { return connected_; }
  // Sends what it can; the server may close early (a body too large).
  void Send(const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
      const ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0)
        return;
      sent += static_cast<std::size_t>(n);
    }
  }
  // Everything the server sends until it closes the connection.
  std::string ReadAll() {
    std::string answer;
    char buffer[4096];
    for (;;) {
      const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
      if (n <= 0)
        return answer;
      answer.append(buffer, static_cast<std::size_t>(n));
    }
  }

 private:
  int fd_;
  bool connected_ = false;
};

struct Answer {
  int status = 0;
  std::string headers;
  std::string body;
};

Answer Ask(int port, const std::string& request) {
  Connection connection(port);
  EXPECT_TRUE(connection.Connected());
  connection.Send(request);
  const std::string raw = connection.ReadAll();
  Answer answer;
  if (raw.rfind("HTTP/1.1 ", 0) == 0)
    answer.status = std::stoi(raw.substr(9, 3));
  const std::size_t end = raw.find("\r\n\r\n");
  answer.headers = raw.substr(0, end);
  if (end != std::string::npos)
    answer.body = raw.substr(end + 4);
  return answer;
}

std::string Get(const std::string& path, const std::string& cookie = "") {
  return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
         (cookie.empty() ? "" : "Cookie: phone=" + cookie + "\r\n") + "\r\n";
}

std::string Post(const std::string& path, const std::string& body, const std::string& cookie) {
  return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
         (cookie.empty() ? "" : "Cookie: phone=" + cookie + "\r\n") +
         "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The phone id that a page's answer sets.
std::string PhoneId(const Answer& page) {
  const std::size_t at = page.headers.find("Set-Cookie: phone=");
  if (at == std::string::npos)
    return "";
  return page.headers.substr(at + 18, 32);
}

// The server's own connections: sockets whose local end is its port.
int ServerConnections(int port) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int fd = std::atoi(entry.path().filename().c_str());
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode))
      continue;
    sockaddr_in local{};
    socklen_t length = sizeof local;
    sockaddr_in peer{};
    socklen_t peer_length = sizeof peer;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) == 0 &&
        local.sin_family == AF_INET && ntohs(local.sin_port) == port &&
        getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peer_length) == 0)
      ++count;
  }
  return count;
}

class VoteServerTest : public ::testing::Test {
 protected:
  VoteServerTest()
      : server_(
            {"127.0.0.1", 0}, [this] { ++wakes_; },
            ServerLimits{.workers = 4, .waiting = 8, .phones = 3}),
        port_(server_.Port()),
        root_("/" + server_.Code() + "/") {}

  std::string Join() { return PhoneId(Ask(port_, Get(root_))); }
  PhonePoll FourOptions(int number) {
    PhonePoll poll;
    poll.number = number;
    poll.question = "Mi <b>ez</b>?";
    poll.options = {"egy", "kettő", "három", "négy"};
    return poll;
  }

  std::atomic<int> wakes_{0};
  VoteServer server_;
  int port_;
  std::string root_;
};

TEST_F(VoteServerTest, PrintsItsAddressWithARoomCodeWithoutLookAlikes) {
  EXPECT_EQ(server_.Url(), "http://127.0.0.1:" + std::to_string(port_) + root_);
  ASSERT_EQ(server_.Code().size(), 6u);
  for (const char c : server_.Code()) {
    EXPECT_TRUE(c >= 'A' && c <= 'Z' && c != 'I' && c != 'O') << server_.Code();
  }
}

TEST_F(VoteServerTest, PageSetsAPrivateCookieAndStateNeverHoldsTheCorrectLetter) {
  const Answer page = Ask(port_, Get(root_));
  EXPECT_EQ(page.status, 200);
  EXPECT_NE(page.headers.find("HttpOnly"), std::string::npos);
  EXPECT_NE(page.headers.find("SameSite=Strict"), std::string::npos);
  EXPECT_EQ(page.body.find("http"), std::string::npos) << "the page asks another server";
  const std::string phone = PhoneId(page);
  ASSERT_EQ(phone.size(), 32u);
  // The same phone coming back is not a new one.
  Ask(port_, Get(root_, phone));
  EXPECT_EQ(server_.Joined(), 1);

  server_.OpenPoll(FourOptions(7), 20);
  const Answer state = Ask(port_, Get(root_ + "state"));
  EXPECT_EQ(state.status, 200);
  EXPECT_NE(state.body.find("\"poll\": 7"), std::string::npos) << state.body;
  EXPECT_NE(state.body.find("Mi \\u003cb\\u003eez\\u003c/b\\u003e?"), std::string::npos)
      << state.body;
  EXPECT_NE(state.body.find("\"joined\": 1"), std::string::npos) << state.body;
  EXPECT_EQ(state.body.find("correct"), std::string::npos) << state.body;

  EXPECT_EQ(Ask(port_, Post(root_ + "vote", "poll=7&answer=B", phone)).status, 204);
  EXPECT_EQ(Ask(port_, Post(root_ + "vote", "poll=7&answer=C", phone)).status, 204);
  const std::vector<PhoneVote> votes = server_.TakeVotes();
  ASSERT_EQ(votes.size(), 2u);
  EXPECT_EQ(votes[1].option, 2);
  EXPECT_NE(Ask(port_, Get(root_ + "state")).body.find("\"voted\": 1"), std::string::npos);
  EXPECT_GE(wakes_.load(), 3);
}

// Each bad request gets its status, and none is counted.
TEST_F(VoteServerTest, BadRequestsAreRefusedAndNothingIsCounted) {
  const std::string phone = Join();
  ASSERT_FALSE(phone.empty());
  server_.OpenPoll(FourOptions(2), 20);
  server_.ClosePoll();
  server_.OpenPoll(FourOptions(3), 20);
  struct Bad {
    const char* what;
    std::string request;
    int status;
  };
  const std::vector<Bad> table{
      {"malformed request line", "NONSENSE\r\n\r\n", 400},
      {"10 MB body",
       "POST " + root_ + "vote HTTP/1.1\r\nHost: x\r\nCookie: phone=" + phone +
           "\r\nContent-Length: 10485760\r\n\r\n" + std::string(1 << 20, 'a'),
       413},
      {"wrong code", Get("/ABCDEF/state"), 404},
      {"wrong code's vote", Post("/ABCDEF/vote", "poll=3&answer=B", phone), 404},
      {"vote with no cookie", Post(root_ + "vote", "poll=3&answer=B", ""), 403},
      {"vote from a phone never seen",
       Post(root_ + "vote", "poll=3&answer=B", std::string(32, 'a')), 403},
      {"vote for a closed poll", Post(root_ + "vote", "poll=2&answer=B", phone), 409},
      {"vote for a poll to come", Post(root_ + "vote", "poll=4&answer=B", phone), 409},
      {"unknown answer letter", Post(root_ + "vote", "poll=3&answer=E", phone), 400},
      {"body that is not a vote", Post(root_ + "vote", "<script>", phone), 400},
      {"path with ../", Get(root_ + "../" + root_.substr(1) + "state"), 404},
      {"path with ../ to a file", Get("/" + server_.Code() + "/../../../etc/passwd"), 404},
      {"escaped ../", Get(root_ + "%2e%2e/%2e%2e/etc/passwd"), 404},
      {"another method", "DELETE " + root_ + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
       404},
      {"URL past its bound", Get(root_ + std::string(10000, 'a')), 414},
  };
  for (const Bad& bad : table)
    EXPECT_EQ(Ask(port_, bad.request).status, bad.status) << bad.what;
  EXPECT_TRUE(server_.TakeVotes().empty());
  EXPECT_NE(Ask(port_, Get(root_ + "state")).body.find("\"voted\": 0"), std::string::npos);
}

TEST_F(VoteServerTest, TheRoomHoldsAtMostItsPhones) {
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(Join().empty());
  const Answer full = Ask(port_, Get(root_));
  EXPECT_EQ(full.status, 503);
  EXPECT_EQ(PhoneId(full), "");
  EXPECT_EQ(server_.Joined(), 3);
}

// A thousand connections that send nothing hold no more than the server's workers and its
// queue; once they go, the server answers as before.
TEST_F(VoteServerTest, IdleConnectionsAreBounded) {
  std::vector<std::unique_ptr<Connection>> idle;
  for (int i = 0; i < 1000; ++i)
    idle.push_back(std::make_unique<Connection>(port_, false));
  // The server fills its 4 workers and 8 waiting places...
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (ServerConnections(port_) < 4 + 8 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // ...and takes no more than the one the accepting thread holds up; the rest wait in the kernel.
  EXPECT_GE(ServerConnections(port_), 4 + 8);
  EXPECT_LE(ServerConnections(port_), 4 + 8 + 1);
  idle.clear();
  EXPECT_EQ(Ask(port_, Get(root_ + "state")).status, 200);
  EXPECT_TRUE(server_.TakeVotes().empty());
}

TEST(VoteServer, ItsPortIsFreeOnceItStops) {
  int port = 0;
  {
    const VoteServer server({"127.0.0.1", 0}, [] {});
    port = server.Port();
    // A phone keeps a connection open; the stop does not wait for it.
    Connection phone(port);
    ASSERT_TRUE(phone.Connected());
  }
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  const int yes = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  close(fd);
}

TEST(VoteServer, APortInUseIsRefused) {
  const VoteServer first({"127.0.0.1", 0}, [] {});
  EXPECT_THROW(VoteServer({"127.0.0.1", first.Port()}, [] {}), ClassVoteUnavailable);
}

TEST(RateLimit, TenRequestsInAnySecond) {
  RateLimit limit;
  const auto t0 = RateLimit::Clock::time_point{} + std::chrono::hours(1);
  using std::chrono::milliseconds;
  for (int i = 0; i < 10; ++i)
    EXPECT_TRUE(limit.Allow(t0 + milliseconds(10 * i))) << i;
  EXPECT_FALSE(limit.Allow(t0 + milliseconds(500)));
  EXPECT_FALSE(limit.Allow(t0 + milliseconds(999)));
  // A second after the first, one more may come; the refused ones took no place.
  EXPECT_TRUE(limit.Allow(t0 + milliseconds(1000)));
  EXPECT_FALSE(limit.Allow(t0 + milliseconds(1005)));
  EXPECT_TRUE(limit.Allow(t0 + milliseconds(1010)));
}

}  // namespace
}  // namespace tallerion::classvote
