#include "toolkit/portal_file_chooser.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace tallerion {
namespace {

using Kind = PortalFileChooser::Outcome::Kind;

// A process of the test's own, its standard output read line by line; it goes with the test.
class Child {
 public:
  Child(const std::string& bus_address, const char* const* argv) {
    GSubprocessLauncher* launcher = g_subprocess_launcher_new(G_SUBPROCESS_FLAGS_STDOUT_PIPE);
    if (!bus_address.empty())
      g_subprocess_launcher_setenv(launcher, "DBUS_SESSION_BUS_ADDRESS", bus_address.c_str(), TRUE);
    GError* error = nullptr;
    process_ = g_subprocess_launcher_spawnv(launcher, argv, &error);
    g_object_unref(launcher);
    if (process_ == nullptr) {
      ADD_FAILURE() << argv[0] << ": " << error->message;
      g_error_free(error);
      return;
    }
    out_ = g_data_input_stream_new(g_subprocess_get_stdout_pipe(process_));
  }
  ~Child() {
    if (process_ == nullptr)
      return;
    g_subprocess_force_exit(process_);
    g_subprocess_wait(process_, nullptr, nullptr);
    g_object_unref(out_);
    g_object_unref(process_);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // The next line it prints; waits for it (the test's own time limit bounds the wait).
  std::optional<std::string> ReadLine() {
    if (out_ == nullptr)
      return std::nullopt;
    gchar* line = g_data_input_stream_read_line_utf8(out_, nullptr, nullptr, nullptr);
    if (line == nullptr)
      return std::nullopt;
    std::string text = line;
    g_free(line);
    return text;
  }

 private:
  GSubprocess* process_ = nullptr;
  GDataInputStream* out_ = nullptr;
};

// A session bus of the test's own, which activates no service: only what the test starts is on
// it. Its socket is named under /tmp (an abstract one on Linux), not in the test's folder: a
// socket's path holds at most 107 bytes, and a build folder deep in a package build is longer.
class PrivateBus {
 public:
  PrivateBus() {
    dir_.Put("bus.conf",
             "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
             " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
             "<busconfig><type>session</type><listen>unix:tmpdir=/tmp"
             "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
             "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
             "<allow own=\"*\"/></policy></busconfig>\n");
    const std::string config = "--config-file=" + (dir_.path() / "bus.conf").string();
    const char* argv[] = {"dbus-daemon", config.c_str(), "--nofork", "--print-address", nullptr};
    daemon_.emplace("", argv);
    address_ = daemon_->ReadLine().value_or("");
  }
  const std::string& Address() const { return address_; }

 private:
  testing::TempDir dir_;
  std::optional<Child> daemon_;
  std::string address_;
};

FileChooserRequest SetRequest() {
  return {
      .title = "Saját kérdések megnyitása",
      .filters = {{.name = "Kérdéssorok",
                   .globs = {"*.csv", "*.xlsx"},
                   .mime_types = {"text/csv", "application/vnd.oasis.opendocument.spreadsheet"}},
                  {.name = "Minden fájl", .globs = {"*"}, .mime_types = {}}}};
}

// Polls as the game's loop does, until the request ends; a generous deadline against a hang.
std::optional<PortalFileChooser::Outcome> AwaitOutcome(PortalFileChooser& chooser) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    if (auto outcome = chooser.Poll(200))
      return outcome;
  }
  return std::nullopt;
}

std::string FakePortal() {
  return FAKE_FILE_PORTAL;
}

// The request carries the game's window, the title and the filters, and the portal's answers
// come back as a file, no file, or no chooser.
TEST(PortalFileChooser, AsksThePortalAndTakesItsAnswer) {
  const std::string chosen = "/tmp/a class's sets/10. évfolyam (2).xlsx";
  struct Case {
    std::string answer;
    Kind kind;
    std::string path;
  };
  const Case cases[] = {
      {chosen, Kind::Chosen, chosen},
      {"cancel", Kind::NoFile, ""},
      {"fail", Kind::NoChooser, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    PrivateBus bus;
    ASSERT_FALSE(bus.Address().empty());
    const std::string fake = FakePortal();
    const char* argv[] = {fake.c_str(), c.answer.c_str(), nullptr};
    Child portal(bus.Address(), argv);
    ASSERT_EQ(portal.ReadLine(), "ready");

    PortalFileChooser chooser(bus.Address());
    chooser.Open("x11:3a00007", SetRequest());
    EXPECT_TRUE(chooser.Busy());
    // A second request while one is open asks nothing.
    chooser.Open("x11:3a00007", SetRequest());
    const auto outcome = AwaitOutcome(chooser);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->kind, c.kind);
    EXPECT_EQ(outcome->path, c.path);
    EXPECT_FALSE(chooser.Busy());

    EXPECT_EQ(portal.ReadLine(), "parent=x11:3a00007");
    EXPECT_EQ(portal.ReadLine(), "title=Saját kérdések megnyitása");
    const std::string options = portal.ReadLine().value_or("");
    for (const char* part :
         {"'handle_token': <'tallerion", "'modal': <true>", "'multiple': <false>",
          "'filters': <[('Kérdéssorok', [(uint32 0, '*.csv'), (0, '*.xlsx'), (1, 'text/csv'), "
          "(1, 'application/vnd.oasis.opendocument.spreadsheet')]), ('Minden fájl', [(0, '*')])]>",
          "'current_filter': <('Kérdéssorok',"}) {
      EXPECT_NE(options.find(part), std::string::npos) << part << " not in " << options;
    }
  }
}

// Without a portal on the bus, or without a bus, the request ends with no chooser.
TEST(PortalFileChooser, WithoutAPortalOrABusThereIsNoChooser) {
  PrivateBus bus;
  ASSERT_FALSE(bus.Address().empty());
  testing::TempDir nowhere;
  for (const std::string& address :
       {bus.Address(), "unix:path=" + (nowhere.path() / "no-bus").string()}) {
    SCOPED_TRACE(address);
    PortalFileChooser chooser(address);
    chooser.Open("", SetRequest());
    const auto outcome = AwaitOutcome(chooser);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->kind, Kind::NoChooser);
  }
}

// While the chooser is open, a look at the bus returns at once; a chooser still open when the
// game ends is closed.
TEST(PortalFileChooser, NeverWaitsForThePlayerAndClosesWhatItLeaves) {
  PrivateBus bus;
  ASSERT_FALSE(bus.Address().empty());
  const std::string fake = FakePortal();
  const char* argv[] = {fake.c_str(), "hold", nullptr};
  Child portal(bus.Address(), argv);
  ASSERT_EQ(portal.ReadLine(), "ready");
  {
    // The portal's side is read on a thread of its own while the game's side polls, as its loop
    // would, until the portal has the request.
    std::atomic<bool> asked = false;
    std::vector<std::string> lines;
    std::thread reader([&] {
      for (int i = 0; i < 3; ++i)
        lines.push_back(portal.ReadLine().value_or(""));
      asked = true;
    });
    PortalFileChooser chooser(bus.Address());
    chooser.Open("", SetRequest());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!asked && std::chrono::steady_clock::now() < deadline)
      EXPECT_FALSE(chooser.Poll(100));
    reader.join();
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0], "parent=");
    EXPECT_EQ(lines[1], "title=Saját kérdések megnyitása");
    // Open, and nothing to wait for.
    for (int i = 0; i < 3; ++i)
      EXPECT_FALSE(chooser.Poll());
    EXPECT_TRUE(chooser.Busy());
  }
  EXPECT_EQ(portal.ReadLine(), "closed");
}

}  // namespace
}  // namespace tallerion
