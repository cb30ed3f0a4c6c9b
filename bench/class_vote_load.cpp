// The class vote under a full class, on loopback: 200 phones join and vote, every vote counted
// once, and the game screen's frame time while they vote against the same screen with no vote.
// Bounded: 200 phones, one vote each, state read at the page's pace, at most 10 s.
#include <arpa/inet.h>
#include <cairo.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/app.h"
#include "classvote/vote_server.h"
#include "media/recording_sound_output.h"
#include "scratch_folder.h"
#include "screen_scenes.h"
#include "toolkit/headless_platform.h"
#include "toolkit/picture_cache.h"
#include "toolkit/renderer.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace tallerion;

std::string Ask(int port, const std::string& request) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string answer;
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    char buffer[8192];
    for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;)
      answer.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  return answer;
}

// Mean milliseconds of a frame of the screen at 1920x1080, over a number of frames.
double FrameMs(const Form& form, PictureCache& pictures, int frames) {
  const auto start = Clock::now();
  for (int i = 0; i < frames; ++i) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1920, 1080);
    cairo_t* cr = cairo_create(surface);
    PaintForm(cr, form, 1920, 1080, pictures);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
}

}  // namespace

int main(int argc, char** argv) {
  constexpr int kPhones = 200;
  const std::string game_dir = argc > 1 ? argv[1] : ".";
  classvote::VoteServer server({"127.0.0.1", 0}, [] {});
  const int port = server.Port();
  const std::string root = "/" + server.Code() + "/";

  // The game screen with its chart, as a poll shows it.
  const tools::ScratchFolder scratch;
  HeadlessPlatform platform(0.0);
  RecordingSoundOutput sound(platform);
  App app(platform, sound, scratch.Path());
  tools::SeededRandom random(2026);
  app.UseRandomSource(random);
  const Form& form = tools::EnterScene(app, platform, "Form6:poll");
  PictureCache pictures(game_dir + "/pictures");
  FrameMs(form, pictures, 5);  // rasters cached, as in a running game
  const double quiet = FrameMs(form, pictures, 60);

  classvote::PhonePoll poll;
  poll.number = 1;
  poll.question = "Melyik háziállat vadászik szívesen egerekre?";
  poll.options = {"tehén", "kecske", "bárány", "macska"};
  std::atomic<int> accepted{0};
  std::atomic<bool> done{false};
  const auto start = Clock::now();
  server.OpenPoll(poll, 20);
  std::vector<std::thread> phones;
  for (int i = 0; i < kPhones; ++i) {
    phones.emplace_back([&, i] {
      const std::string page =
          Ask(port, "GET " + root + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
      const std::size_t at = page.find("phone=");
      if (at == std::string::npos)
        return;
      const std::string cookie = page.substr(at, 38);
      Ask(port, "GET " + root + "state HTTP/1.1\r\nHost: x\r\nConnection: close\r\nCookie: " +
                    cookie + "\r\n\r\n");
      const std::string body = std::string("poll=1&answer=") + "ABCD"[i % 4];
      const std::string answer =
          Ask(port, "POST " + root +
                        "vote HTTP/1.1\r\nHost: x\r\nConnection: close\r\nCookie: " + cookie +
                        "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
      if (answer.rfind("HTTP/1.1 204", 0) == 0)
        ++accepted;
    });
  }
  // Frames painted while the phones join and vote.
  double loaded = 0;
  int rounds = 0;
  while (accepted < kPhones && Clock::now() - start < std::chrono::seconds(10)) {
    loaded += FrameMs(form, pictures, 5);
    ++rounds;
  }
  const double all_in = std::chrono::duration<double>(Clock::now() - start).count();
  for (std::thread& phone : phones)
    phone.join();
  done = true;
  const std::vector<classvote::PhoneVote> votes = server.TakeVotes();
  std::set<std::string> voters;
  for (const classvote::PhoneVote& vote : votes)
    voters.insert(vote.phone);
  const double during = rounds > 0 ? loaded / rounds : quiet;
  std::printf("%d phones joined and voted in %.2f s (goal: within 2 s)\n", accepted.load(), all_in);
  std::printf("votes taken: %zu, from %zu phones (goal: %d, each once)\n", votes.size(),
              voters.size(), kPhones);
  std::printf(
      "frame of the poll screen at 1920x1080: %.2f ms without a vote, %.2f ms while the "
      "class votes: %.2fx (goal: within 1.2x)\n",
      quiet, during, during / quiet);
  const bool ok = accepted == kPhones && votes.size() == kPhones && voters.size() == kPhones &&
                  all_in <= 2.0 && during <= 1.2 * quiet;
  return ok ? 0 : 1;
}
