#include "toolkit/portal_file_chooser.h"

#include <utility>

namespace tallerion {

namespace {

constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kRequestInterface = "org.freedesktop.portal.Request";

// Callbacks of asynchronous calls and signals go to the chooser's own context, which only Poll()
// dispatches, while this is in force.
class ContextPushed {
 public:
  explicit ContextPushed(GMainContext* context) : context_(context) {
    g_main_context_push_thread_default(context_);
  }
  ~ContextPushed() { g_main_context_pop_thread_default(context_); }
  ContextPushed(const ContextPushed&) = delete;
  ContextPushed& operator=(const ContextPushed&) = delete;

 private:
  GMainContext* context_;
};

bool Cancelled(const GError* error) {
  return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
}

// A filter as the portal takes it: a name and its (kind, pattern) pairs, 0 a glob, 1 a MIME type.
GVariant* FilterVariant(const FileFilter& filter) {
  GVariantBuilder patterns;
  g_variant_builder_init(&patterns, G_VARIANT_TYPE("a(us)"));
  for (const std::string& glob : filter.globs)
    g_variant_builder_add(&patterns, "(us)", 0U, glob.c_str());
  for (const std::string& type : filter.mime_types)
    g_variant_builder_add(&patterns, "(us)", 1U, type.c_str());
  return g_variant_new("(sa(us))", filter.name.c_str(), &patterns);
}

}  // namespace

void PortalFileChooser::Unref::operator()(gpointer object) const {
  g_object_unref(object);
}

void PortalFileChooser::ContextUnref::operator()(GMainContext* context) const {
  g_main_context_unref(context);
}

PortalFileChooser::PortalFileChooser(std::string bus_address)
    : bus_address_(std::move(bus_address)),
      context_(g_main_context_new()),
      cancellable_(g_cancellable_new()) {}

PortalFileChooser::~PortalFileChooser() {
  // A chooser still open goes with the game.
  if (busy_ && bus_ && !request_path_.empty()) {
    g_dbus_connection_call(bus_.get(), kPortal, request_path_.c_str(), kRequestInterface, "Close",
                           nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
    g_dbus_connection_flush_sync(bus_.get(), nullptr, nullptr);
  }
  Unsubscribe();
  g_cancellable_cancel(cancellable_.get());
  // A cancelled call still reports, promptly; its callback must find this object alive.
  while (pending_ > 0)
    g_main_context_iteration(context_.get(), TRUE);
}

void PortalFileChooser::Open(const std::string& parent_window, const FileChooserRequest& request) {
  if (busy_)
    return;
  busy_ = true;
  parent_ = parent_window;
  request_ = request;
  if (bus_ && g_dbus_connection_is_closed(bus_.get()))
    bus_.reset();
  if (bus_) {
    Send();
    return;
  }
  const ContextPushed pushed(context_.get());
  ++pending_;
  if (bus_address_.empty()) {
    g_bus_get(G_BUS_TYPE_SESSION, cancellable_.get(), &BusReady, this);
  } else {
    g_dbus_connection_new_for_address(
        bus_address_.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, cancellable_.get(), &BusReady, this);
  }
}

void PortalFileChooser::BusReady(GObject* /*source*/, GAsyncResult* result, gpointer data) {
  auto& self = *static_cast<PortalFileChooser*>(data);
  --self.pending_;
  GError* error = nullptr;
  GDBusConnection* bus = self.bus_address_.empty()
                             ? g_bus_get_finish(result, &error)
                             : g_dbus_connection_new_for_address_finish(result, &error);
  if (bus == nullptr) {
    // No session bus: a bare window manager, or a machine without D-Bus.
    if (!Cancelled(error))
      self.Finish({Outcome::Kind::NoChooser, {}});
    g_error_free(error);
    return;
  }
  // The shared session bus would end the whole program if it closed.
  g_dbus_connection_set_exit_on_close(bus, FALSE);
  self.bus_.reset(bus);
  self.Send();
}

void PortalFileChooser::Send() {
  const ContextPushed pushed(context_.get());
  // The portal answers on a request object whose path it makes from our name on the bus and
  // a token of ours; listening there before asking means no answer can be missed.
  std::string sender = g_dbus_connection_get_unique_name(bus_.get());
  if (sender.starts_with(':'))
    sender.erase(0, 1);
  for (char& c : sender) {
    if (c == '.')
      c = '_';
  }
  const std::string token = "tallerion" + std::to_string(++serial_);
  request_path_ = std::string(kPortalPath) + "/request/" + sender + "/" + token;
  subscription_ = g_dbus_connection_signal_subscribe(
      bus_.get(), nullptr, kRequestInterface, "Response", request_path_.c_str(), nullptr,
      G_DBUS_SIGNAL_FLAGS_NONE, &Responded, this, nullptr);

  GVariantBuilder filters;
  g_variant_builder_init(&filters, G_VARIANT_TYPE("a(sa(us))"));
  for (const FileFilter& filter : request_.filters)
    g_variant_builder_add_value(&filters, FilterVariant(filter));
  GVariantBuilder options;
  g_variant_builder_init(&options, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
  g_variant_builder_add(&options, "{sv}", "modal", g_variant_new_boolean(TRUE));
  g_variant_builder_add(&options, "{sv}", "multiple", g_variant_new_boolean(FALSE));
  g_variant_builder_add(&options, "{sv}", "accept_label", g_variant_new_string("Megnyitás"));
  g_variant_builder_add(&options, "{sv}", "filters", g_variant_builder_end(&filters));
  if (!request_.filters.empty()) {
    g_variant_builder_add(&options, "{sv}", "current_filter",
                          FilterVariant(request_.filters.front()));
  }
  ++pending_;
  g_dbus_connection_call(
      bus_.get(), kPortal, kPortalPath, "org.freedesktop.portal.FileChooser", "OpenFile",
      g_variant_new("(ssa{sv})", parent_.c_str(), request_.title.c_str(), &options),
      G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NONE, -1, cancellable_.get(), &Sent, this);
}

void PortalFileChooser::Sent(GObject* source, GAsyncResult* result, gpointer data) {
  auto& self = *static_cast<PortalFileChooser*>(data);
  --self.pending_;
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
  if (reply == nullptr) {
    // No portal on the bus, or none with a file chooser behind it.
    if (!Cancelled(error)) {
      self.Unsubscribe();
      self.Finish({Outcome::Kind::NoChooser, {}});
    }
    g_error_free(error);
    return;
  }
  const gchar* handle = nullptr;
  g_variant_get(reply, "(&o)", &handle);
  if (self.busy_ && self.subscription_ != 0 && self.request_path_ != handle) {
    // A portal older than the handle token chose its own path.
    const ContextPushed pushed(self.context_.get());
    self.Unsubscribe();
    self.request_path_ = handle;
    self.subscription_ = g_dbus_connection_signal_subscribe(
        self.bus_.get(), nullptr, kRequestInterface, "Response", handle, nullptr,
        G_DBUS_SIGNAL_FLAGS_NONE, &Responded, &self, nullptr);
  }
  g_variant_unref(reply);
}

void PortalFileChooser::Responded(GDBusConnection* /*bus*/, const gchar* /*sender*/,
                                  const gchar* /*path*/, const gchar* /*interface*/,
                                  const gchar* /*signal*/, GVariant* parameters, gpointer data) {
  auto& self = *static_cast<PortalFileChooser*>(data);
  if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ua{sv})")))
    return;
  self.Unsubscribe();
  guint32 response = 2;
  GVariant* results = nullptr;
  g_variant_get(parameters, "(u@a{sv})", &response, &results);
  Outcome outcome{response == 1 ? Outcome::Kind::NoFile : Outcome::Kind::NoChooser, {}};
  if (response == 0) {
    outcome.kind = Outcome::Kind::NoFile;
    const gchar** uris = nullptr;
    if (g_variant_lookup(results, "uris", "^a&s", &uris) && uris != nullptr && uris[0] != nullptr) {
      if (gchar* file = g_filename_from_uri(uris[0], nullptr, nullptr)) {
        outcome = {Outcome::Kind::Chosen, file};
        g_free(file);
      }
    }
    g_free(static_cast<gpointer>(uris));
  }
  g_variant_unref(results);
  self.Finish(std::move(outcome));
}

void PortalFileChooser::Unsubscribe() {
  if (subscription_ != 0 && bus_)
    g_dbus_connection_signal_unsubscribe(bus_.get(), subscription_);
  subscription_ = 0;
}

void PortalFileChooser::Finish(Outcome outcome) {
  busy_ = false;
  request_path_.clear();
  outcome_ = std::move(outcome);
}

std::optional<PortalFileChooser::Outcome> PortalFileChooser::Poll(int wait_ms) {
  if (wait_ms > 0 && busy_ && !outcome_) {
    bool timed_out = false;
    GSource* timer = g_timeout_source_new(static_cast<guint>(wait_ms));
    g_source_set_callback(
        timer,
        [](gpointer flag) {
          *static_cast<bool*>(flag) = true;
          return G_SOURCE_REMOVE;
        },
        &timed_out, nullptr);
    g_source_attach(timer, context_.get());
    while (!outcome_ && !timed_out)
      g_main_context_iteration(context_.get(), TRUE);
    g_source_destroy(timer);
    g_source_unref(timer);
  }
  while (g_main_context_iteration(context_.get(), FALSE)) {
  }
  return std::exchange(outcome_, std::nullopt);
}

}  // namespace tallerion
