#pragma once

#include <gio/gio.h>

#include <memory>
#include <optional>
#include <string>

#include "toolkit/file_chooser_request.h"

namespace tallerion {

// The desktop's file chooser through the XDG desktop portal (org.freedesktop.portal.FileChooser)
// on the session bus. Nothing here waits: the request goes out, and Poll() dispatches whatever the
// bus has sent since, so the game's own loop keeps running while the chooser is open. The
// portal answers through a Response signal on a request object of its own.
class PortalFileChooser {
 public:
  struct Outcome {
    enum class Kind { Chosen, NoFile, NoChooser } kind;
    std::string path;  // for Chosen
  };

  // The session bus, or the bus at this D-Bus address (a test's private bus).
  explicit PortalFileChooser(std::string bus_address = {});
  ~PortalFileChooser();
  PortalFileChooser(const PortalFileChooser&) = delete;
  PortalFileChooser& operator=(const PortalFileChooser&) = delete;

  // Sends a request, the window named as the portal expects ("x11:1a00004"; empty for none).
  // Passed over while one is open.
  void Open(const std::string& parent_window, const FileChooserRequest& request);
  bool Busy() const { return busy_; }

  // Dispatches what the bus has sent, waiting at most `wait_ms` for it (0: not at all); returns
  // the outcome once the request has ended.
  std::optional<Outcome> Poll(int wait_ms = 0);

 private:
  struct Unref {
    void operator()(gpointer object) const;
  };
  struct ContextUnref {
    void operator()(GMainContext* context) const;
  };

  static void BusReady(GObject* source, GAsyncResult* result, gpointer self);
  static void Sent(GObject* source, GAsyncResult* result, gpointer self);
  static void Responded(GDBusConnection* bus, const gchar* sender, const gchar* path,
                        const gchar* interface, const gchar* signal, GVariant* parameters,
                        gpointer self);
  void Send();
  void Finish(Outcome outcome);
  void Unsubscribe();

  std::string bus_address_;
  std::unique_ptr<GMainContext, ContextUnref> context_;
  std::unique_ptr<GCancellable, Unref> cancellable_;
  std::unique_ptr<GDBusConnection, Unref> bus_;
  std::string parent_;
  FileChooserRequest request_;
  std::string request_path_;
  guint subscription_ = 0;
  unsigned serial_ = 0;
  // Asynchronous steps whose callbacks are still to come: the destructor waits them out.
  int pending_ = 0;
  bool busy_ = false;
  std::optional<Outcome> outcome_;
};

}  // namespace tallerion
